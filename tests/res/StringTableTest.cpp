#include "strings/StringTable.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/Mnemonic.h"

#include <algorithm>

#include <QTest>

using namespace res;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(res::Language)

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
    void everyTextHasBothLanguages();
    void loadStringSpeaksTheCurrentLanguage();
    void languageOfLocale_data();
    void languageOfLocale();
    void desktopLanguageReadsLcAllFirst();
};

void StringTableTest::builtInHoldsExactlyTheProgramsNumbers()
{
    // Every number the program shows: messages, tooltips, menu texts, the
    // empty-deck text, the failed check-file write, the application name and
    // the failed-help message. Gaps (32013, 32016, ...) are numbers the
    // program never uses.
    const QList<int> expected{
        32000, 32001, 32002, 32003, 32004, 32005, 32006, 32007, 32008, 32009, 32010, 32011, 32012,
        32014, 32015, 32017, 32019, 32020, 32023, 32024, 32026, 32027, 32028, 32029, 32030, 32031,
        32032, 32033, 32034, 32035, 32036, 32037, 32771, 32772, 32773, 32774, 32776, 33000, 33001,
        33010, 33011, 33012, 33013, 33014, 33020, 33021, 33022, 33023, 33024, 33025, 33040, 33041,
        33042, 33043, 33044, 33045, 33046, 33047, 33048, 33049, 33050, 33051, 33052, 34000, 34001,
        34002, 34003, 34004, 34005, 34006, 34010, 34011, 34020, 34021, 34022, 34023, 57344, 61703,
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
    QTest::newRow("English after a second tab")
        << QByteArray("7\ta\tb") << QList<int>{7} << QStringList{u"a|b"_s} << 0;
    QTest::newRow("English with escapes")
        << QByteArray("7\t\xE3\x82\xA2\tx\\ny") << QList<int>{7} << QStringList{u"ア|x\ny"_s} << 0;
    QTest::newRow("a third text") << QByteArray("7\ta\tb\tc\n8\tok") << QList<int>{8}
                                  << QStringList{u"ok"_s} << 1;
    QTest::newRow("bad escape in the English text")
        << QByteArray("7\ta\tb\\q") << QList<int>{} << QStringList{} << 1;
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
    // "Japanese|English" where there is an English text.
    QStringList got;
    for (const int id : ids) {
        got.append(table.text(id));
        if (table.hasEnglish(id))
            got.last() += u'|' + table.text(id, Language::English);
    }
    QCOMPARE(got, texts);
    QCOMPARE(table.errors().size(), errors);
}

namespace {

// Kana, kanji, full-width and half-width forms: what an English text holds
// only when it was left untranslated.
bool HasJapanese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

} // namespace

void StringTableTest::everyTextHasBothLanguages()
{
    const StringTable &table = StringTable::builtIn();
    for (const int id : table.ids()) {
        const QString name = QString::number(id);
        QVERIFY2(table.hasEnglish(id), qPrintable(name + u" has no English text"));
        const QString english = table.text(id, Language::English);
        QVERIFY2(!HasJapanese(english), qPrintable(name + u": " + english));
        // Menus and buttons keep their keys in both languages.
        QCOMPARE(MnemonicOf(english).toUpper(), MnemonicOf(table.text(id)).toUpper());
        // Paragraphs stay paragraphs.
        QCOMPARE(english.count(u"\n\n"_s), table.text(id).count(u"\n\n"_s));
    }
}

void StringTableTest::loadStringSpeaksTheCurrentLanguage()
{
    SetLanguage(Language::English);
    const QString english = LoadString(StringId::FileNotFound);
    SetLanguage(Language::Japanese);
    QCOMPARE(english, u"File not found. Choose the file to show."_s);
    QCOMPARE(LoadString(StringId::FileNotFound),
             u"ファイルが見つかりません。表示するファイルを設定して下さい。"_s);
}

void StringTableTest::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("language");

    QTest::newRow("en_US.UTF-8") << u"en_US.UTF-8"_s << Language::English;
    QTest::newRow("en_GB") << u"en_GB"_s << Language::English;
    QTest::newRow("en") << u"en"_s << Language::English;
    QTest::newRow("en_IE@euro") << u"en_IE@euro"_s << Language::English;
    QTest::newRow("ja_JP.UTF-8") << u"ja_JP.UTF-8"_s << Language::Japanese;
    QTest::newRow("C") << u"C"_s << Language::Japanese;
    QTest::newRow("C.UTF-8") << u"C.UTF-8"_s << Language::Japanese;
    QTest::newRow("POSIX") << u"POSIX"_s << Language::Japanese;
    QTest::newRow("de_DE.UTF-8") << u"de_DE.UTF-8"_s << Language::Japanese;
    QTest::newRow("eo (not en)") << u"eo"_s << Language::Japanese;
    QTest::newRow("enx_XX") << u"enx_XX"_s << Language::Japanese;
}

void StringTableTest::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(Language, language);
    QCOMPARE(LanguageOfLocale(locale), language);
}

void StringTableTest::desktopLanguageReadsLcAllFirst()
{
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_MESSAGES", "");
    qputenv("LC_ALL", "C");
    const Language withLcAll = DesktopLanguage();
    qunsetenv("LC_ALL");
    const Language withLang = DesktopLanguage();
    qputenv("LC_MESSAGES", "ja_JP.UTF-8");
    const Language withMessages = DesktopLanguage();
    qunsetenv("LANG");
    qunsetenv("LC_MESSAGES");
    QCOMPARE(withLcAll, Language::Japanese);
    QCOMPARE(withLang, Language::English);
    QCOMPARE(withMessages, Language::Japanese);
    QCOMPARE(DesktopLanguage(), Language::Japanese);
}

QTEST_GUILESS_MAIN(StringTableTest)
#include "StringTableTest.moc"
