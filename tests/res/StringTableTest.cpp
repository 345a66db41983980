// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "strings/TextId.h"

#include "TsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace res;
using namespace Qt::StringLiterals;

// Checks that three things agree: the numbers in ProgramNumbers, the translation files that TsFile
// reads from the source tree, and the texts LoadString returns at run time. StringTextId leads
// from a number to its message in a file, while LoadString leads from the same number to the text
// shown, and the tests compare the two ends. The current language is shared state: SetLanguage
// changes it for the LoadString calls that follow, and cleanup puts Japanese back. The metatype
// lets a Language stand in a column of test data.
Q_DECLARE_METATYPE(res::Language)

namespace {

// Every number the program shows: messages, tooltips, menu texts, the
// empty-deck text, the failed check-file write, the application name and
// the failed-help message. Gaps (32013, 32016, ...) are numbers the program
// never uses.
const QList<int> ProgramNumbers{
    32000, 32001, 32002, 32003, 32004, 32005, 32006, 32007, 32008, 32009, 32010, 32011, 32012,
    32014, 32015, 32017, 32019, 32020, 32023, 32024, 32026, 32027, 32028, 32029, 32030, 32031,
    32032, 32033, 32034, 32035, 32036, 32037, 32771, 32772, 32773, 32774, 32776, 32777, 32778,
    32779, 32780, 33000, 33001, 33010, 33011, 33012, 33013, 33014, 33020, 33021, 33022, 33023,
    33024, 33025, 33040, 33041, 33042, 33043, 33044, 33045, 33046, 33047, 33048, 33049, 33050,
    33051, 33052, 33100, 33101, 33102, 33103, 33200, 33201, 34000, 34001, 34002, 34003, 34004,
    34005, 34006, 34007, 34010, 34011, 34012, 34013, 34014, 34015, 34016, 34020, 34021, 34022,
    34023, 34040, 34041, 34042, 34043, 34044, 34045, 34500, 34501, 34502, 34503, 34504, 34505,
    34506, 34507, 34508, 34509, 34510, 34511, 34512, 34513, 34514, 34515, 34516, 34517, 34518,
    34519, 34520, 34521, 34522, 34523, 34524, 34525, 34526, 34527, 34528, 34529, 34530, 34531,
    34532, 34533, 34534, 34535, 34536, 34537, 34538, 35000, 35001, 35002, 35003, 35004, 35005,
    35006, 35100, 35101, 35102, 35200, 35201, 35202, 36000, 36001, 36002, 36003, 36004, 36005,
    36006, 36010, 36011, 36012, 36013, 36014, 36015, 36016, 36017, 36018, 36019, 36020, 36021,
    36022, 36023, 36024, 36030, 36031, 36032, 36033, 36034, 36035, 36036, 57344, 61703,
};

// The numbers of the texts of a translation, in order.
QList<int> NumbersIn(const TsFile &file)
{
    QList<int> numbers;
    for (const TsMessage &message : file.messages) {
        // A numbered text has an id of "s" and its number, so "s32000" gives 32000. Captions begin
        // with "c" and are left out. An id whose rest is no number gives 0, which is not in
        // ProgramNumbers and so still fails the comparison.
        if (message.id.startsWith('s'))
            numbers.append(message.id.sliced(1).toInt());
    }
    // The order of messages in a file does not matter, but ProgramNumbers is ascending and the
    // lists are compared place by place. Duplicates are kept, so a number given twice shows up as
    // well.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The languages besides Japanese, as data rows.
void AddTranslationRows()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : TsFile::all()) {
        const TsFile file = TsFile::read(path);
        // The language is taken from the file's name, not from the attribute inside it;
        // translationFilesAreClean checks that the two agree.
        if (file.languageOfName() != Language::Japanese.name())
            QTest::newRow(qPrintable(file.languageOfName())) << path;
    }
}

} // namespace

class StringTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, failed ones included. A
    // failing QCOMPARE leaves its function at once, so a test could not be relied on to restore
    // the language in its own last lines.
    void cleanup() { SetLanguage(Language::Japanese); }
    void everyTranslationIsBuiltIn();
    void translationFilesAreClean_data();
    void translationFilesAreClean();
    void everyTranslationHoldsExactlyTheProgramsNumbers_data();
    void everyTranslationHoldsExactlyTheProgramsNumbers();
    void japaneseTextsAreTheProgramsOwn();
    void keyTextsAreExact_data();
    void keyTextsAreExact();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void theProgramShowsTheTranslations_data();
    void theProgramShowsTheTranslations();
    void applicationNameIsTheSameInEveryLanguage();
    void loadStringSpeaksTheCurrentLanguage();
    void languageOfLocale_data();
    void languageOfLocale();
    void desktopLanguageReadsLcAllFirst();
};

void StringTableTest::everyTranslationIsBuiltIn()
{
    // A file of res/translations that the build does not compile into the
    // program would never be shown.
    QStringList files;
    for (const QString &path : TsFile::all())
        files.append(TsFile::read(path).languageOfName());
    QStringList builtIn;
    for (const Language &language : AvailableLanguages())
        builtIn.append(language.name());
    // Neither list promises an order, so both are sorted; after that a language present on one
    // side alone makes them differ.
    files.sort();
    builtIn.sort();
    QCOMPARE(builtIn, files);
    // The comparison above would also pass if a language had gone from both sides, or if both
    // lists were empty. These three must be there in any case.
    QVERIFY(files.contains(Language::Japanese.name()));
    QVERIFY(files.contains(Language::English.name()));
    QVERIFY(files.contains(Language::SimplifiedChinese.name()));
}

void StringTableTest::translationFilesAreClean_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : TsFile::all())
        QTest::newRow(qPrintable(TsFile::read(path).languageOfName())) << path;
}

void StringTableTest::translationFilesAreClean()
{
    QFETCH(QString, path);
    const TsFile file = TsFile::read(path);
    // XML errors, messages without an id or given twice, obsolete ones.
    QCOMPARE(file.errors, QStringList());
    QCOMPARE(file.language, file.languageOfName());
    QCOMPARE(file.sourceLanguage, Language::Japanese.name());
    // Every source is the Japanese text of its id, as the Japanese file has
    // it: a translation of an old or mistyped source would be a stale one.
    const TsFile japanese = TsFile::of(Language::Japanese.name());
    for (const TsMessage &message : file.messages) {
        const TsMessage *own = japanese.find(message.id);
        QVERIFY2(own, message.id.constData());
        QCOMPARE(message.source, own->source);
    }
    // Each id was found in the Japanese file above, and a repeated id would have been listed in
    // errors. With equal counts the two files therefore hold the same ids, and none is lacking
    // here.
    QCOMPARE(file.messages.size(), japanese.messages.size());
}

void StringTableTest::everyTranslationHoldsExactlyTheProgramsNumbers_data()
{
    translationFilesAreClean_data();
}

void StringTableTest::everyTranslationHoldsExactlyTheProgramsNumbers()
{
    QFETCH(QString, path);
    QCOMPARE(NumbersIn(TsFile::read(path)), ProgramNumbers);
}

void StringTableTest::japaneseTextsAreTheProgramsOwn()
{
    // The Japanese texts, byte for byte as the program has always shown them.
    QFile fixture(QStringLiteral(JAPANESE_TEXTS));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonObject texts = QJsonDocument::fromJson(fixture.readAll(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Broken JSON, or JSON that is no object, gives an empty object, and the loop below would then
    // pass without comparing a single text.
    QVERIFY(!texts.isEmpty());
    QStringList changed;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        // The keys of the JSON object are the text numbers written as strings, the values the
        // expected texts.
        const QString shown = LoadString(it.key().toInt());
        if (shown.toUtf8() != it.value().toString().toUtf8())
            changed.append(it.key() + u": " + shown);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    // The Japanese file translates every text into itself.
    const TsFile japanese = TsFile::of(Language::Japanese.name());
    for (const TsMessage &message : japanese.messages) {
        // AddTranslationRows leaves the Japanese file out of everyTextIsTranslated, so its
        // unfinished marks are looked for here.
        QVERIFY2(!message.unfinished, message.id.constData());
        QCOMPARE(message.translation, message.source);
    }
}

void StringTableTest::keyTextsAreExact_data()
{
    // The expected texts are UTF-8 bytes, so characters that look alike but differ in code, such
    // as half-width and full-width katakana, do not pass for each other. The rows expect Japanese
    // to be the current language.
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
    // The tab separates the words of the menu from the key shown beside them, here a full stop,
    // and must survive translation and loading.
    QTest::newRow("menu text with its key after a tab")
        << StringId::MenuUncoverNextBlank << QByteArray("次の空欄を表示\t.");
    QTest::newRow("last message") << StringId::NumberOutOfRange << QByteArray("番号が不適当です。");
}

void StringTableTest::keyTextsAreExact()
{
    QFETCH(int, id);
    QFETCH(QByteArray, utf8);
    QCOMPARE(LoadString(id).toUtf8(), utf8);
}

void StringTableTest::everyTextIsTranslated_data()
{
    AddTranslationRows();
}

void StringTableTest::everyTextIsTranslated()
{
    QFETCH(QString, path);
    const TsFile file = TsFile::read(path);
    const QString language = file.languageOfName();
    QStringList faults; // all of them, for the translator to mend at once
    QStringList unfinished;
    for (const TsMessage &message : file.messages) {
        if (!message.id.startsWith('s'))
            continue; // captions: TemplateCaptionsTest
        faults += TranslationFaults(message, language);
        // An unfinished message with no text at all is already a fault from TranslationFaults;
        // this list takes those that do have a text to show.
        if (message.unfinished && !message.translation.isEmpty())
            unfinished.append(QString::fromUtf8(message.id));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // Texts carried over in English, still to be translated: shown in
    // English until then, which is no fault of the program.
    if (!unfinished.isEmpty())
        qInfo("%s: unfinished: %s", qPrintable(language), qPrintable(unfinished.join(u' ')));
}

void StringTableTest::theProgramShowsTheTranslations_data()
{
    translationFilesAreClean_data();
}

void StringTableTest::theProgramShowsTheTranslations()
{
    // What the program shows comes from the .qm files built from these.
    QFETCH(QString, path);
    const TsFile file = TsFile::read(path);
    SetLanguage(Language(file.languageOfName()));
    for (const int id : ProgramNumbers) {
        const TsMessage *message = file.find(StringTextId(id));
        // Ends the row on a number the file lacks, before the next line reads through the pointer.
        QVERIFY(message);
        // The expected text is from the .ts file and the shown one from the .qm, so a .qm built
        // from older texts fails. Unfinished texts are not excepted: the .qm files have to hold
        // them too.
        QCOMPARE(LoadString(id), message->translation);
    }
}

void StringTableTest::applicationNameIsTheSameInEveryLanguage()
{
    // It names the settings too: a translated one would lose them.
    for (const Language &language : AvailableLanguages()) {
        SetLanguage(language);
        QCOMPARE(LoadString(StringId::AppName), u"ZA zuv Ozorede"_s);
    }
}

void StringTableTest::loadStringSpeaksTheCurrentLanguage()
{
    SetLanguage(Language::English);
    const QString english = LoadString(StringId::FileNotFound);
    SetLanguage(Language::SimplifiedChinese);
    const QString chinese = LoadString(StringId::FileNotFound);
    // The third text is loaded only after this switch back, so one remembered from an earlier
    // language would fail. The first two must in turn keep their words while the language changes.
    SetLanguage(Language::Japanese);
    QCOMPARE(english, u"File not found. Choose the file to show."_s);
    QCOMPARE(chinese, u"找不到文件。请选择要显示的文件。"_s);
    QCOMPARE(LoadString(StringId::FileNotFound),
             u"ファイルが見つかりません。表示するファイルを設定して下さい。"_s);
}

void StringTableTest::languageOfLocale_data()
{
    // The part before the territory, encoding or modifier decides: "en" gives English, "zh"
    // Simplified Chinese whatever the territory, and the other locales listed fall back to
    // Japanese.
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
    // The whole language code has to match: "enx" begins with "en" but is another language, so a
    // test of the first two letters would wrongly give English.
    QTest::newRow("enx_XX") << u"enx_XX"_s << Language::Japanese;
    QTest::newRow("zh_CN.UTF-8") << u"zh_CN.UTF-8"_s << Language::SimplifiedChinese;
    QTest::newRow("zh_SG") << u"zh_SG"_s << Language::SimplifiedChinese;
    QTest::newRow("zh") << u"zh"_s << Language::SimplifiedChinese;
    // Chinese in traditional characters has no translation of its own yet.
    QTest::newRow("zh_TW.UTF-8") << u"zh_TW.UTF-8"_s << Language::SimplifiedChinese;
    QTest::newRow("zh_HK") << u"zh_HK"_s << Language::SimplifiedChinese;
    QTest::newRow("ko_KR.UTF-8") << u"ko_KR.UTF-8"_s << Language::Japanese;
}

void StringTableTest::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(Language, language);
    // Comparing the names, which are strings, lets a failure print both languages.
    QCOMPARE(LanguageOfLocale(locale).name(), language.name());
}

void StringTableTest::desktopLanguageReadsLcAllFirst()
{
    qputenv("LANG", "en_US.UTF-8");
    // Set but empty must count as not set: once LC_ALL is gone, the search has to pass over this
    // one and reach LANG, which gives English.
    qputenv("LC_MESSAGES", "");
    // "C" stands for no language of its own, yet it is set and comes first, so it gives Japanese
    // and LANG is not asked.
    qputenv("LC_ALL", "C");
    const Language withLcAll = DesktopLanguage();
    qunsetenv("LC_ALL");
    const Language withLang = DesktopLanguage();
    // LANG still says English here, so Chinese shows that LC_MESSAGES goes before it.
    qputenv("LC_MESSAGES", "zh_CN.UTF-8");
    const Language withMessages = DesktopLanguage();
    // The answers are kept in variables and the environment is emptied before the first
    // comparison, because a failing one returns at once and would leave these settings behind. The
    // last check also needs all three unset.
    qunsetenv("LANG");
    qunsetenv("LC_MESSAGES");
    QCOMPARE(withLcAll, Language::Japanese);
    QCOMPARE(withLang, Language::English);
    QCOMPARE(withMessages, Language::SimplifiedChinese);
    // With none of them set, the system's locale decides.
    QCOMPARE(DesktopLanguage(), LanguageOfLocale(QLocale::system()));
}

// No window is opened here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(StringTableTest)
#include "StringTableTest.moc"
