// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/DeckEncodingNote.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QTest>

#include <vector>

using deck::DeckEncoding;
using deck::LineEncoding;
namespace Id = res::StringId;

// Lets a test column hold the vector and QFETCH take it out again; it specialises a Qt template,
// so it stands outside the class.
Q_DECLARE_METATYPE(std::vector<LineEncoding>)

class DeckEncodingNoteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellsTheEncodingShown_data();
    void tellsTheEncodingShown();
    void saysOnceThatALineReadsInNeither();
};

void DeckEncodingNoteTest::tellsTheEncodingShown_data()
{
    QTest::addColumn<int>("lean");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<std::vector<LineEncoding>>("shown");
    QTest::addColumn<int>("expected");

    const int sjis = int(DeckEncoding::ShiftJis);
    const int utf8 = int(DeckEncoding::Utf8);
    // ASCII lines read the same in both encodings, so the deck's lean decides the answer.
    QTest::newRow("nothing telling yet, Shift-JIS lean")
        << sjis << false << std::vector{LineEncoding::Ascii} << Id::EncodingShiftJis;
    QTest::newRow("nothing telling yet, UTF-8 lean")
        << utf8 << false << std::vector{LineEncoding::Ascii} << Id::EncodingUtf8;
    // No line has been shown, so the mark alone gives the answer.
    QTest::newRow("byte-order mark")
        << utf8 << true << std::vector<LineEncoding>{} << Id::EncodingUtf8WithMark;
    // One UTF-8 line outweighs the lean, and the ASCII line beside it does not make the deck
    // mixed.
    QTest::newRow("UTF-8 items in a deck leaning to Shift-JIS")
        << sjis << false << std::vector{LineEncoding::Ascii, LineEncoding::Utf8}
        << Id::EncodingUtf8;
    QTest::newRow("Shift-JIS items")
        << sjis << false << std::vector{LineEncoding::ShiftJis} << Id::EncodingShiftJis;
    QTest::newRow("a check file of both")
        << sjis << false
        << std::vector{LineEncoding::ShiftJis, LineEncoding::Utf8, LineEncoding::ShiftJis}
        << Id::EncodingMixed;
}

void DeckEncodingNoteTest::tellsTheEncodingShown()
{
    QFETCH(int, lean);
    QFETCH(bool, byteOrderMark);
    QFETCH(std::vector<LineEncoding>, shown);
    QFETCH(int, expected);

    DeckEncodingNote note;
    note.Begin(static_cast<DeckEncoding>(lean), byteOrderMark);
    // Note returns true only when the learner is to be told of an unreadable line, so lines that
    // decode, even in both encodings, give false.
    for (const LineEncoding encoding : shown)
        QVERIFY(!note.Note(encoding));
    // The tooltip is the path, a line break, then the text for the encoding.
    QCOMPARE(note.ToolTip(QStringLiteral("/decks/a.txt")),
             QStringLiteral("/decks/a.txt\n") + res::LoadString(expected));
}

void DeckEncodingNoteTest::saysOnceThatALineReadsInNeither()
{
    DeckEncodingNote note;
    note.Begin(DeckEncoding::ShiftJis, false);
    QVERIFY(!note.Note(LineEncoding::ShiftJis));
    // The first undecodable line since Begin returns true; those after it return false, whichever
    // encoding they were tried in.
    QVERIFY(note.Note(LineEncoding::UndecodableShiftJis));
    QVERIFY(!note.Note(LineEncoding::UndecodableShiftJis));
    // Read in the other encoding, it is still the same note.
    QVERIFY(!note.Note(LineEncoding::UndecodableUtf8));
    QVERIFY(note.ToolTip(QString()).endsWith(res::LoadString(Id::UndecodableLines)));

    // Read again after a change: nothing is said twice.
    note.Reread(DeckEncoding::ShiftJis, false);
    // Reread keeps the memory of what was said, where Begin clears it; using Begin for a changed
    // file would repeat the message.
    QVERIFY(!note.Note(LineEncoding::UndecodableShiftJis));

    // Another deck: said again.
    note.Begin(DeckEncoding::ShiftJis, false);
    // Checked before the next undecodable line is noted, as that line would bring the text back
    // into the tooltip.
    QVERIFY(!note.ToolTip(QString()).contains(res::LoadString(Id::UndecodableLines)));
    QVERIFY(note.Note(LineEncoding::UndecodableUtf8));
}

QTEST_GUILESS_MAIN(DeckEncodingNoteTest)
#include "DeckEncodingNoteTest.moc"
