// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/NoteText.h"
#include "exchange/TsvText.h"

#include <QTest>

using namespace exchange;

// Table-driven checks of the steps that turn foreign text into deck lines. Each table function
// fills the rows for the test slot of the same name, which runs once a row. Rows go through
// FieldText, ClozeLines or ReadTsv, and results are compared as bytes, so the exact UTF-8 form
// counts. CheckLine is tried directly on finished lines.
Q_DECLARE_METATYPE(std::string)

namespace {

QByteArray Bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

// Notes' fields become deck lines: HTML as text, deletions between the
// deck's brackets, what a line cannot hold left out and counted.
class NoteTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsBecomeText_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<int>("images");
        QTest::newRow("line breaks and blocks are spaces")
            << QByteArray("a<br>b<br/>c<div>d</div>e") << QByteArray("a b c d e") << 0 << 0;
        // Decoding comes after tags are recognised: &lt;b&gt; ends as a visible <b> and is not
        // dropped as a tag. &#x41; is hexadecimal (65, A) and &#66; decimal (B).
        QTest::newRow("entities decoded")
            << QByteArray("&lt;b&gt; &amp; &quot;x&quot; &#x41;&#66;&nbsp;!")
            << QByteArray("<b> & \"x\" AB !") << 0 << 0;
        QTest::newRow("tags dropped, never shown")
            << QByteArray("<b>bold</b> <span style=\"color:red\">red</span>")
            << QByteArray("bold red") << 0 << 0;
        QTest::newRow("style content is no text")
            << QByteArray("<style>.x{color:red}</style>text") << QByteArray("text") << 0 << 0;
        // The space before a word with a reading marks where that word starts, so it goes along
        // with the bracketed reading.
        QTest::newRow("furigana keeps the kanji")
            << QByteArray("私は 日本語[にほんご]を 話[はな]す") << QByteArray("私は日本語を話す")
            << 0 << 0;
        // The space between sound and image must go too, or the text would end in a blank.
        QTest::newRow("sounds and images left out and counted")
            << QByteArray("犬[sound:dog.mp3] <img src=\"dog.jpg\">") << QByteArray("犬") << 1 << 1;
        // 「 and 」 mark the hidden part of a deck line, so a field's own become 『 and 』.
        QTest::newRow("the deck's brackets hide nothing")
            << QByteArray("「引用」") << QByteArray("『引用』") << 0 << 0;
        QTest::newRow("a leading semicolon is no comment")
            << QByteArray(";x") << QByteArray("；x") << 0 << 0;
        QTest::newRow("a lone < stays") << QByteArray("1 < 2") << QByteArray("1 < 2") << 0 << 0;
    }
    void fieldsBecomeText()
    {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, text);
        LeftOut leftOut;
        // FieldText also fills leftOut, so it must run before the two counts are compared.
        QCOMPARE(Bytes(FieldText(html.toStdString(), leftOut)), text);
        QTEST(leftOut.Sounds, "sounds");
        QTEST(leftOut.Images, "images");
    }

    void clozeLinesOneANumber_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QList<QByteArray>>("lines"); // for each number, in order
        QTest::newRow("two numbers")
            << QByteArray("{{c1::東京}}は{{c2::日本}}の首都")
            << QList<QByteArray>{"「東京」は日本の首都", "東京は「日本」の首都"};
        // Deletions that share a number are hidden together, so two of c1 give one line, not two.
        QTest::newRow("hint left out, same number twice")
            << QByteArray("{{c1::a::first}} and {{c1::b}}") << QList<QByteArray>{"「a」 and 「b」"};
        QTest::newRow("HTML inside a deletion")
            << QByteArray("<b>{{c1::x&amp;y}}</b>") << QList<QByteArray>{"「x&y」"};
        // Lines follow the numbers, not the places in the text: c1 comes before c3, and the
        // missing c2 gives no line.
        QTest::newRow("numbers out of order")
            << QByteArray("{{c3::c}} {{c1::a}}") << QList<QByteArray>{"c 「a」", "「c」 a"};
        // [x] stands after the deletion, with no word of its own piece before it, so it stays as
        // text, and so does the space after 私は.
        QTest::newRow("a reading is of a word of its own piece")
            << QByteArray("私は {{c1::日本語[にほんご]}}[x]を")
            << QList<QByteArray>{"私は 「日本語」[x]を"};
        // A deletion needs a number and a double colon; with neither form complete, no line is
        // made.
        QTest::newRow("no deletion") << QByteArray("{{c::x}} {{c1:y}}") << QList<QByteArray>{};
    }
    void clozeLinesOneANumber()
    {
        QFETCH(QByteArray, field);
        QFETCH(QList<QByteArray>, lines);
        LeftOut leftOut;
        QList<QByteArray> made;
        for (const ClozeLine &line : ClozeLines(field.toStdString(), leftOut))
            made.append(Bytes(line.Text));
        QCOMPARE(made, lines);
    }

    void linesThatCannotBeItems()
    {
        QCOMPARE(CheckLine("a 「b」"), LineProblem::Fits);
        QCOMPARE(CheckLine("a 「」"), LineProblem::NothingHidden);
        QCOMPARE(CheckLine("no brackets"), LineProblem::NothingHidden);
        // In UTF-8 「y」 takes 7 bytes: 993 + 7 = 1000 is refused, 992 + 7 = 999 still fits.
        QCOMPARE(CheckLine(std::string(993, 'x') + "「y」"), LineProblem::TooLong);
        QCOMPARE(CheckLine(std::string(992, 'x') + "「y」"), LineProblem::Fits);
    }

    void tabSeparatedRows_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("rows"); // front|back
        QTest::addColumn<bool>("shiftJis");
        QTest::newRow("UTF-8 with header and CR LF")
            << QByteArray("Front\tBack\r\n犬\tいぬ\r\n\r\n猫\tねこ\r\n")
            << QList<QByteArray>{"犬|いぬ", "猫|ねこ"} << false;
        // Lines of # settings are skipped, and the row after them is kept as data, not taken for a
        // header.
        QTest::newRow("the other program's headers")
            << QByteArray("#separator:tab\n#html:true\na\tb\n") << QList<QByteArray>{"a|b"}
            << false;
        QTest::newRow("byte-order mark, quotes, extra columns")
            << QByteArray("\xEF\xBB\xBF\"say \"\"hi\"\"\"\tx\tignored\n")
            << QList<QByteArray>{"say \"hi\"|x"} << false;
        // 0x8C cannot begin a UTF-8 character, so these bytes must be read as Shift-JIS and the
        // flag set.
        QTest::newRow("Shift-JIS")
            << QByteArray("\x8C\xA2\t\x82\xA2\x82\xCA\n") << QList<QByteArray>{"犬|いぬ"} << true;
        // The bar with nothing after it shows an empty back; the row itself is kept.
        QTest::newRow("no tab, no back")
            << QByteArray("alone\n") << QList<QByteArray>{"alone|"} << false;
    }
    void tabSeparatedRows()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, rows);
        const TsvText tsv = ReadTsv(file.toStdString());
        QList<QByteArray> read;
        for (const TsvRow &row : tsv.Rows)
            read.append(Bytes(row.Front + "|" + row.Back));
        QCOMPARE(read, rows);
        QTEST(tsv.ShiftJis, "shiftJis");
    }
};

// No application object is made, as the functions tested work on strings alone.
QTEST_APPLESS_MAIN(NoteTextTest)
#include "NoteTextTest.moc"
