#include "strings/StringTable.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QTest>

using namespace res;
using namespace Qt::StringLiterals;

class StringTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInHoldsExactlyTheProgramsNumbers();
    void builtInParsesCleanly();
    void keyTextsAreExact_data();
    void keyTextsAreExact();
    void parse_data();
    void parse();
};

void StringTableTest::builtInHoldsExactlyTheProgramsNumbers()
{
    // Every number the program shows: messages, tooltips, menu texts, the
    // empty-deck text, the failed check-file write, the application name and
    // the failed-help message. Gaps (32013, 32016, ...) are numbers the
    // program never uses.
    const QList<int> expected{
        32000, 32001, 32002, 32003, 32004, 32005, 32006, 32007, 32008, 32009, 32010,
        32011, 32012, 32014, 32015, 32017, 32019, 32020, 32023, 32024, 32026, 32027,
        32028, 32029, 32030, 32031, 32032, 32033, 32034, 32035, 32036, 32037, 32771,
        32772, 32773, 32774, 32776, 33000, 33001, 33010, 33011, 33012, 33013, 33014,
        33020, 33021, 33022, 33023, 33024, 33025, 57344, 61703,
    };
    QCOMPARE(StringTable::builtIn().ids(), expected);
    for (const int id : expected) {
        QVERIFY2(!LoadString(id).isEmpty(), qPrintable(QString::number(id)));
    }
}

void StringTableTest::builtInParsesCleanly()
{
    // Duplicated numbers, malformed lines and bad escapes all land here.
    QCOMPARE(StringTable::builtIn().errors(), QStringList());
}

void StringTableTest::keyTextsAreExact_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("application name") << StringId::AppName << QByteArray("ZA zuv Ozorede");
    QTest::newRow("missing deck, shown in the card")
        << StringId::FileNotFound
        << QByteArray("ファイルが見つかりません。表示するファイルを設定して下さい。");
    QTest::newRow("out for editing")
        << StringId::RedisplayAfterEditing << QByteArray("編集後に再表示させて下さい。");
    QTest::newRow("two line breaks and ASCII inside")
        << StringId::AskInternetReady
        << QByteArray("インターネット接続環境は整っていますか。モデムの電源は入っていますか。"
                      "\n\n動作確認をしたのは Internet Explorer です。");
    QTest::newRow("shell failure")
        << StringId::ShellFailed
        << QByteArray("シェルを実行することができません。ファイルの関連付けが正しく設定されてい"
                      "るか確認して下さい。\n\nまたは、マウスの右クリックのメニューでテキストを編"
                      "集して下さい。");
    // Half-width katakana: EF BE 8D EF BE 99 EF BE 8C EF BE 9F (ﾍﾙﾌﾟ).
    QTest::newRow("half-width katakana")
        << StringId::HelpFailed
        << QByteArray("\xEF\xBE\x8D\xEF\xBE\x99\xEF\xBE\x8C\xEF\xBE\x9F"
                      "の起動に失敗しました。");
    QTest::newRow("tooltip") << StringId::TipAutoManual << QByteArray("自動手動の切替");
    QTest::newRow("menu text") << StringId::MenuHomePage << QByteArray("青柳庵ホームページへ");
    QTest::newRow("last message") << StringId::NumberOutOfRange << QByteArray("番号が不適当です。");
}

void StringTableTest::keyTextsAreExact()
{
    QFETCH(int, id);
    QFETCH(QByteArray, utf8);
    QCOMPARE(LoadString(id).toUtf8(), utf8);
}

void StringTableTest::parse_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("errors");

    QTest::newRow("comments and blank lines")
        << QByteArray("# heading\n\n1\tone\n  \n") << QList<int>{1} << QStringList{u"one"_s}
        << 1; // a line of spaces is not blank: it has no number
    QTest::newRow("CR LF line ends") << QByteArray("1\tone\r\n2\ttwo\r\n") << QList<int>{1, 2}
                                     << QStringList{u"one"_s, u"two"_s} << 0;
    QTest::newRow("escapes") << QByteArray("7\ta\\nb\\tc\\\\d") << QList<int>{7}
                             << QStringList{u"a\nb\tc\\d"_s} << 0;
    QTest::newRow("tab inside the text stays")
        << QByteArray("7\ta\tb") << QList<int>{7} << QStringList{u"a\tb"_s} << 0;
    QTest::newRow("empty text") << QByteArray("7\t") << QList<int>{7} << QStringList{QString()}
                                << 0;
    QTest::newRow("duplicate keeps the first")
        << QByteArray("5\tfirst\n5\tsecond\n") << QList<int>{5} << QStringList{u"first"_s} << 1;
    QTest::newRow("unknown escape")
        << QByteArray("5\tC:\\x\n6\tok") << QList<int>{6} << QStringList{u"ok"_s} << 1;
    QTest::newRow("backslash at the end")
        << QByteArray("5\tend\\") << QList<int>{} << QStringList{} << 1;
    QTest::newRow("no tab") << QByteArray("5 text") << QList<int>{} << QStringList{} << 1;
    QTest::newRow("not a number") << QByteArray("x5\ttext") << QList<int>{} << QStringList{} << 1;
    QTest::newRow("zero and negative")
        << QByteArray("0\ta\n-3\tb") << QList<int>{} << QStringList{} << 2;
    QTest::newRow("UTF-8 text") << QByteArray("57344\t\xE3\x82\xA2") << QList<int>{57344}
                                << QStringList{u"ア"_s} << 0;
}

void StringTableTest::parse()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, texts);
    QFETCH(int, errors);

    const StringTable table = StringTable::parse(input);
    QCOMPARE(table.ids(), ids);
    QStringList got;
    for (const int id : ids) {
        got.append(table.text(id));
    }
    QCOMPARE(got, texts);
    QCOMPARE(table.errors().size(), errors);
}

QTEST_GUILESS_MAIN(StringTableTest)
#include "StringTableTest.moc"
