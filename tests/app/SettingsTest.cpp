/*
 * Checks how the program's options, deck path and deck position survive being stored, and which
 * values are refused on loading. Tests put values in place either through the Store functions or
 * as raw INI text, then load them through a newly made SettingsStore and compare the fields of
 * Settings. They all rely on init() having pointed QSettings at a new folder first. The last tests
 * need no store: they check how a check file is recognised by its path and how the help file's
 * path is made from the program's.
 */
#include "app/Settings.h"
#include "app/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every test works on a settings store in a temporary folder of its own: the
// store caches files by path, so a fresh folder is a fresh store.
class SettingsTest : public QObject
{
    Q_OBJECT

private:
    // Has to outlive the test, since destroying it deletes the folder. On reassignment the new
    // folder is created before the old one is removed, so two tests in a row cannot get the same
    // path.
    std::unique_ptr<QTemporaryDir> m_configDir;

    // Must name the very file the store uses: on Linux, QSettings keeps native user settings in
    // organisation/application.conf below the folder set in init(). If the two drift apart, the
    // tests that write or read the file directly no longer touch the store's data.
    QString ConfigFile() const
    {
        return m_configDir->filePath(QStringLiteral("Sazanka/ZA zuv Ozorede.conf"));
    }

    // Writes the store's file directly, as another run of the program (or a
    // user with a text editor) would have left it.
    void WriteConfigFile(const QByteArray &content)
    {
        QFile file(ConfigFile());
        // A new temporary folder has no subfolder yet, and opening a file for writing does not
        // create one.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private Q_SLOTS:
    void init()
    {
        m_configDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_configDir->isValid());
        // Affects only QSettings objects made afterwards, so a test must create its store after
        // this and not keep one from an earlier test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_configDir->path());
    }

    void emptyStoreGivesTheDefaults()
    {
        Settings settings;
        // These two start away from their defaults, so the test fails if loading merely leaves a
        // field alone when its key is missing: Sapn must go from 9 back to 3, and FileName to
        // define.txt.
        settings.Sapn = 9;
        settings.FileName = QStringLiteral("other.txt");
        const SettingsStore store;
        LoadSettings(settings, store);
        LoadEditor(settings, store);

        QCOMPARE(settings.StartUp, 0);
        QCOMPARE(settings.DispMode, 0);
        QCOMPARE(settings.Extension, 0);
        QCOMPARE(settings.Demilita, 0);
        QCOMPARE(settings.Mask, 0);
        QCOMPARE(settings.Sapn, 3);
        QCOMPARE(settings.Strip, 0);
        QCOMPARE(settings.FilePos, 0);
        QCOMPARE(settings.FileName, QStringLiteral("define.txt"));
        QCOMPARE(settings.Editor, QStringLiteral("notepad.exe"));
    }

    // Each value written differs from the default that emptyStoreGivesTheDefaults() expects, so a
    // value that was lost on the way cannot pass. Sapn is at its upper limit: 10 comes back here,
    // while 11 is refused in the table of unusable values.
    void storedValuesComeBackInANewStore()
    {
        Settings written;
        written.StartUp = 1;
        written.DispMode = 1;
        written.Extension = 1;
        written.Demilita = 4;
        written.Mask = 7;
        written.Sapn = 10;
        written.Strip = 1;
        written.Editor = QStringLiteral("/usr/bin/mousepad");
        {
            // The block destroys the writing store before the reading one is made, so the values
            // come from a new object and not from the one that was given them.
            SettingsStore store;
            StoreOptions(store, written);
            StoreDeckPosition(store, 123456);
            // The path has a space and Japanese characters, which must come back unchanged from a
            // text file.
            StoreDeckPath(store, QStringLiteral("/home/学習者/単語 帳/CK980512.TXT"));
        }

        Settings read;
        const SettingsStore store;
        LoadSettings(read, store);
        LoadEditor(read, store);
        QCOMPARE(read.StartUp, 1);
        QCOMPARE(read.DispMode, 1);
        QCOMPARE(read.Extension, 1);
        QCOMPARE(read.Demilita, 4);
        QCOMPARE(read.Mask, 7);
        QCOMPARE(read.Sapn, 10);
        QCOMPARE(read.Strip, 1);
        QCOMPARE(read.FilePos, 123456);
        QCOMPARE(read.FileName, QStringLiteral("/home/学習者/単語 帳/CK980512.TXT"));
        QCOMPARE(read.Editor, QStringLiteral("/usr/bin/mousepad"));
    }

    void valuesLiveInTheOptionSectionUnderTheirOwnNames()
    {
        {
            SettingsStore store;
            StoreOptions(store, Settings{});
            StoreDeckPosition(store, 42);
            StoreDeckPath(store, QStringLiteral("define.txt"));
        }
        // Read with plain QSettings instead of SettingsStore, so that a renamed key or section
        // shows up here. Writing and reading through the store would still agree with each other
        // after such a change, yet existing users' files would no longer be understood.
        QSettings file(ConfigFile(), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{QStringLiteral("Option")});
        file.beginGroup(QStringLiteral("Option"));
        QStringList keys = file.childKeys();
        // The expected list is alphabetical, so the keys are sorted to make the comparison
        // independent of the order QSettings returns them in.
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("Demilita"), QStringLiteral("DispMode"),
                                    QStringLiteral("Editor"), QStringLiteral("Extension"),
                                    QStringLiteral("FileName"), QStringLiteral("FilePos"),
                                    QStringLiteral("Mask"), QStringLiteral("Sapn"),
                                    QStringLiteral("StartUp"), QStringLiteral("Strip")}));
        QCOMPARE(file.value(QStringLiteral("FilePos")).toString(), QStringLiteral("42"));
    }

    // The member pointer in each row says which field to look at, so one test body serves them
    // all. The last two rows hold usable values: they show that the file is really read and that
    // the defaults above do not come from a file that was missed.
    void unusableValuesReadAsTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int Settings::*>("field");
        QTest::addColumn<int>("expected");

        QTest::newRow("Demilita above range")
            << QByteArray("Demilita=9") << &Settings::Demilita << 0;
        QTest::newRow("StartUp of 2") << QByteArray("StartUp=2") << &Settings::StartUp << 0;
        // 0 and 11 lie just outside the accepted range of 1 to 10, and both give the default 3
        // instead of the nearest limit.
        QTest::newRow("Sapn of 0") << QByteArray("Sapn=0") << &Settings::Sapn << 3;
        QTest::newRow("Sapn of 11") << QByteArray("Sapn=11") << &Settings::Sapn << 3;
        QTest::newRow("Mask negative") << QByteArray("Mask=-1") << &Settings::Mask << 0;
        QTest::newRow("FilePos negative") << QByteArray("FilePos=-5") << &Settings::FilePos << 0;
        // 4294967296 is 2 to the power of 32, too large for the int field.
        QTest::newRow("FilePos beyond 32 bits")
            << QByteArray("FilePos=4294967296") << &Settings::FilePos << 0;
        QTest::newRow("text instead of a number")
            << QByteArray("DispMode=yes") << &Settings::DispMode << 0;
        QTest::newRow("Sapn in range") << QByteArray("Sapn=1") << &Settings::Sapn << 1;
        QTest::newRow("Mask in range") << QByteArray("Mask=5") << &Settings::Mask << 5;
    }

    void unusableValuesReadAsTheirDefaults()
    {
        QFETCH(QByteArray, line);
        QFETCH(int Settings::*, field);
        QFETCH(int, expected);

        // The section line is required, because the store looks for its keys under Option. The
        // file must also be complete before the store below is made.
        WriteConfigFile("[Option]\n" + line + "\n");
        Settings settings;
        // The temporary store lives until the end of this statement, which covers the whole load.
        LoadSettings(settings, SettingsStore());
        QCOMPARE(settings.*field, expected);
    }

    // A key that is present but empty is a different case from a missing key, which
    // emptyStoreGivesTheDefaults() covers; both must lead to the default deck.
    void anEmptyDeckPathReadsAsTheDefault()
    {
        WriteConfigFile("[Option]\nFileName=\n");
        Settings settings;
        LoadSettings(settings, SettingsStore());
        QCOMPARE(settings.FileName, QStringLiteral("define.txt"));
    }

    // Only the file name counts, not its folder, and it must begin with the plain letters CK in
    // either case. The extension may vary, as the TXT and HPS rows show.
    void isCheckFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");

        QTest::newRow("upper case in a folder") << QStringLiteral("/decks/CK980101.TXT") << true;
        QTest::newRow("lower case in a folder") << QStringLiteral("/decks/ck980101.txt") << true;
        QTest::newRow("name alone") << QStringLiteral("CK980101.TXT") << true;
        QTest::newRow("HPS") << QStringLiteral("CK980512.HPS") << true;
        // Here "ck" occurs inside the name but not at its start, so a search anywhere in the name
        // would be wrong.
        QTest::newRow("checks.txt") << QStringLiteral("/decks/checks.txt") << false;
        QTest::newRow("stripped file") << QStringLiteral("TX980512.TXT") << false;
        QTest::newRow("CK only in the folder") << QStringLiteral("/CK/deck.txt") << false;
        QTest::newRow("full-width letters") << QStringLiteral("ＣＫ980101.TXT") << false;
        QTest::newRow("default deck") << QStringLiteral("define.txt") << false;
    }

    void isCheckFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(IsCheckFile(path), expected);
    }

    // Whatever follows the last dot of the file name is replaced by HLP in capitals, which matters
    // where file names are case-sensitive; a name without a dot gets .HLP appended.
    void helpFilePath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no extension") << QStringLiteral("/opt/ankifuda/ankifuda")
                                      << QStringLiteral("/opt/ankifuda/ankifuda.HLP");
        QTest::newRow("with extension") << QStringLiteral("/opt/ankifuda/ankifuda.bin")
                                        << QStringLiteral("/opt/ankifuda/ankifuda.HLP");
        // Cutting at the last dot of the whole path would give /opt/v1.HLP here, so the search for
        // the dot must stop at the folder separator.
        QTest::newRow("dot in the folder only")
            << QStringLiteral("/opt/v1.2/ankifuda") << QStringLiteral("/opt/v1.2/ankifuda.HLP");
        QTest::newRow("last dot counts")
            << QStringLiteral("/opt/a.b.c") << QStringLiteral("/opt/a.b.HLP");
    }

    void helpFilePath()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QCOMPARE(HelpFilePath(program), expected);
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
