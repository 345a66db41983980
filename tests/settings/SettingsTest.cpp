// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryStore.h"

#include <QSettings>
#include <QTest>

#include <memory>

// Every test works on a settings store in a temporary folder of its own.
class SettingsTest : public QObject
{
    Q_OBJECT

private:
    // The SettingsStore objects below are given no path, yet they read what is written through
    // this one, so it must exist before the first of them is made.
    std::unique_ptr<TemporaryStore> m_store;

private Q_SLOTS:
    void init()
    {
        // The new store is built before the old one is destroyed, so whatever the constructor sets
        // up must outlast the destructor of the previous one.
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isValid());
    }

    void emptyStoreGivesTheDefaults()
    {
        Settings settings;
        // Set to something other than the defaults first, to show that loading overwrites a field
        // even when its key is missing.
        settings.Sapn = 9;
        settings.FileName = QStringLiteral("other.txt");
        const SettingsStore store;
        LoadSettings(settings, store);
        LoadEditor(settings, store);
        QCOMPARE(settings, Settings{});
        QCOMPARE(settings.Sapn, 3);
        QCOMPARE(settings.FileName, QStringLiteral("define.txt"));
        QCOMPARE(settings.Editor, QStringLiteral("notepad.exe"));
    }

    void storedValuesComeBackInANewStore()
    {
        // Numbers at or inside the limits, such as Sapn at its highest value of 10, and a path
        // with Japanese letters and a space, which must survive the encoding of the file.
        const Settings written{.StartUp = 1,
                               .DispMode = 1,
                               .Extension = 1,
                               .Demilita = 4,
                               .Mask = 7,
                               .Sapn = 10,
                               .Strip = 1,
                               .FilePos = 123456,
                               .FileName = QStringLiteral("/home/学習者/単語 帳/CK980512.TXT"),
                               .Editor = QStringLiteral("/usr/bin/mousepad")};
        {
            SettingsStore store;
            // Options, deck position and deck path are stored by separate calls, and the editor is
            // loaded apart from the rest. The comparison at the end covers the whole struct, so a
            // field left out of either side shows.
            StoreOptions(store, written);
            StoreDeckPosition(store, written.FilePos);
            StoreDeckPath(store, written.FileName);
        }

        Settings read;
        const SettingsStore store;
        LoadSettings(read, store);
        LoadEditor(read, store);
        QCOMPARE(read, written);
    }

    void valuesLiveInTheOptionSectionUnderTheirOwnNames()
    {
        {
            SettingsStore store;
            StoreOptions(store, Settings{});
            StoreDeckPosition(store, 42);
            StoreDeckPath(store, QStringLiteral("define.txt"));
        }
        // Plain QSettings reads the file without SettingsStore in between, so section and key
        // names are checked as they stand on disk. Existing files depend on them: a renamed key
        // would read as missing.
        QSettings file(m_store->file(), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{QStringLiteral("Option")});
        file.beginGroup(QStringLiteral("Option"));
        QStringList keys = file.childKeys();
        // Sorted so that the comparison does not depend on the order in which QSettings lists the
        // keys.
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("Demilita"), QStringLiteral("DispMode"),
                                    QStringLiteral("Editor"), QStringLiteral("Extension"),
                                    QStringLiteral("FileName"), QStringLiteral("FilePos"),
                                    QStringLiteral("Mask"), QStringLiteral("Sapn"),
                                    QStringLiteral("StartUp"), QStringLiteral("Strip")}));
        QCOMPARE(file.value(QStringLiteral("FilePos")).toString(), QStringLiteral("42"));
    }

    void unusableValuesReadAsTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A pointer to a member lets a single test function check a different field in each row.
        QTest::addColumn<int Settings::*>("field");
        QTest::addColumn<int>("expected");

        // A value out of range falls back to the default and is not moved to the nearest limit;
        // the Sapn rows show it best, where both 0 and 11 give 3.
        QTest::newRow("Demilita above range")
            << QByteArray("Demilita=9") << &Settings::Demilita << 0;
        QTest::newRow("StartUp of 2") << QByteArray("StartUp=2") << &Settings::StartUp << 0;
        QTest::newRow("Sapn of 0") << QByteArray("Sapn=0") << &Settings::Sapn << 3;
        QTest::newRow("Sapn of 11") << QByteArray("Sapn=11") << &Settings::Sapn << 3;
        QTest::newRow("Mask negative") << QByteArray("Mask=-1") << &Settings::Mask << 0;
        QTest::newRow("FilePos negative") << QByteArray("FilePos=-5") << &Settings::FilePos << 0;
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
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

        // The file has to be written before SettingsStore is constructed to read it.
        QVERIFY(m_store->write("[Option]\n" + line + "\n"));
        Settings settings;
        LoadSettings(settings, SettingsStore());
        QCOMPARE(settings.*field, expected);
    }

    void shownItemIsReadOnlyWhenBothValuesAreWellFormed_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("read");

        QTest::newRow("both") << QByteArray("ItemLength=12\nItemHash=00ab00cd00ef0012") << true;
        QTest::newRow("neither (an older store)") << QByteArray("FilePos=40") << false;
        QTest::newRow("length only") << QByteArray("ItemLength=12") << false;
        QTest::newRow("hash only") << QByteArray("ItemHash=00ab00cd00ef0012") << false;
        QTest::newRow("cleared") << QByteArray("ItemLength=0\nItemHash=") << false;
        // The hash must have its full 16 hexadecimal digits; a short one is refused, not padded.
        QTest::newRow("hash too short") << QByteArray("ItemLength=12\nItemHash=abcd") << false;
        // Only the last digit is wrong, so reading as far as the text is valid would not be
        // enough.
        QTest::newRow("hash not hexadecimal")
            << QByteArray("ItemLength=12\nItemHash=00ab00cd00ef001x") << false;
        QTest::newRow("length beyond an item")
            << QByteArray("ItemLength=1000\nItemHash=00ab00cd00ef0012") << false;
    }

    void shownItemIsReadOnlyWhenBothValuesAreWellFormed()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, read);

        QVERIFY(m_store->write("[Option]\n" + lines + "\n"));
        const std::optional<deck::ItemFingerprint> item = LoadShownItem(SettingsStore());
        // Checked first, because the value below may only be taken when there is one.
        QCOMPARE(item.has_value(), read);
        if (read)
            QCOMPARE(*item, (deck::ItemFingerprint{12, 0x00ab00cd00ef0012u}));
    }

    void shownItemComesBackAndCanBeCleared()
    {
        const deck::ItemFingerprint item = deck::FingerprintOf("「東京」\n");
        // Dereferencing the unique_ptr turns a temporary store into an lvalue that can be
        // modified. It lives until the end of this statement, so the item is stored before the
        // next line reads it with a new store.
        StoreShownItem(*std::make_unique<SettingsStore>(), item);
        QCOMPARE(LoadShownItem(SettingsStore()), item);

        // Storing nullopt must remove the item written before, not leave it in place.
        StoreShownItem(*std::make_unique<SettingsStore>(), std::nullopt);
        QVERIFY(!LoadShownItem(SettingsStore()).has_value());
    }

    void anEmptyDeckPathReadsAsTheDefault()
    {
        // The key is present but has no value, which must count the same as a missing key: an
        // empty path names no deck.
        QVERIFY(m_store->write("[Option]\nFileName=\n"));
        Settings settings;
        LoadSettings(settings, SettingsStore());
        QCOMPARE(settings.FileName, QStringLiteral("define.txt"));
    }

    void textsWithCommasComeBackWhole_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");

        // QSettings splits an unquoted value at its commas into a list, so loading has to join the
        // parts again, including the space after the comma.
        QTest::newRow("written by hand") << QByteArray("Editor=ed, x") << QStringLiteral("ed, x");
        QTest::newRow("three parts")
            << QByteArray("Editor=/opt/a, b, c") << QStringLiteral("/opt/a, b, c");
        // Quotes keep the value as one string, so nothing is joined and no space may appear after
        // the comma.
        QTest::newRow("quoted") << QByteArray("Editor=\"ed,x\"") << QStringLiteral("ed,x");
        QTest::newRow("no comma") << QByteArray("Editor=vi") << QStringLiteral("vi");
    }

    void textsWithCommasComeBackWhole()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        QVERIFY(m_store->write("[Option]\n" + line + "\n"));
        Settings settings;
        LoadEditor(settings, SettingsStore());
        QCOMPARE(settings.Editor, expected);

        // Written back and read again, it stays the same text.
        {
            SettingsStore store;
            // The text now goes out through StoreOptions and not by hand, so its commas must be
            // written in a form that does not gain or lose spaces on the next load.
            StoreOptions(store, settings);
        }
        Settings again;
        LoadEditor(again, SettingsStore());
        QCOMPARE(again.Editor, expected);
    }

    void isCheckFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");

        QTest::newRow("upper case in a folder") << QStringLiteral("/decks/CK980101.TXT") << true;
        QTest::newRow("lower case in a folder") << QStringLiteral("/decks/ck980101.txt") << true;
        QTest::newRow("name alone") << QStringLiteral("CK980101.TXT") << true;
        QTest::newRow("HPS") << QStringLiteral("CK980512.HPS") << true;
        // Starts with "ch", not "ck", so a similar beginning does not count.
        QTest::newRow("checks.txt") << QStringLiteral("/decks/checks.txt") << false;
        QTest::newRow("stripped file") << QStringLiteral("TX980512.TXT") << false;
        // Only the file name is looked at; the folder named CK has no effect.
        QTest::newRow("CK only in the folder") << QStringLiteral("/CK/deck.txt") << false;
        QTest::newRow("full-width letters") << QStringLiteral("ＣＫ980101.TXT") << false;
        QTest::newRow("default deck") << QStringLiteral("define.txt") << false;
    }

    void isCheckFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        // Calls the free function IsCheckFile, which differs from this slot only in the case of
        // its first letter.
        QCOMPARE(IsCheckFile(path), expected);
    }

    void isShownDeckPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<bool>("expected");

        const QString deck = QStringLiteral("/home/learner/Decks/words.txt");
        QTest::newRow("the same path") << deck << deck << true;
        QTest::newRow("ASCII letters in another case")
            << QStringLiteral("/HOME/learner/decks/Words.TXT") << deck << true;
        QTest::newRow("another file")
            << QStringLiteral("/home/learner/Decks/word.txt") << deck << false;
        QTest::newRow("a relative deck path") << deck << QStringLiteral("words.txt") << false;
        // Paths are compared as text: ".." is not resolved, so a path to the same file written
        // another way does not match.
        QTest::newRow("not made absolute")
            << QStringLiteral("/home/learner/Decks/../Decks/words.txt") << deck << false;
        QTest::newRow("full-width letters do not fold")
            << QStringLiteral("/decks/Ａ.txt") << QStringLiteral("/decks/ａ.txt") << false;
        QTest::newRow("other letters do not fold")
            << QStringLiteral("/decks/Ä.txt") << QStringLiteral("/decks/ä.txt") << false;
        // "[" is 0x5B and "{" is 0x7B, exactly as far apart as an ASCII capital and its small
        // letter. Folding by that bit alone, without checking for a letter, would make them equal.
        QTest::newRow("no letter folds into a sign")
            << QStringLiteral("/decks/[.txt") << QStringLiteral("/decks/{.txt") << false;
    }

    void isShownDeckPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, deck);
        QFETCH(bool, expected);
        QCOMPARE(IsShownDeckPath(path, deck), expected);
        // The answer must not depend on which path comes first, so each row also runs with the two
        // swapped.
        QCOMPARE(IsShownDeckPath(deck, path), expected);
    }

    void helpFilePath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no extension") << QStringLiteral("/opt/ankifuda/ankifuda")
                                      << QStringLiteral("/opt/ankifuda/ankifuda.HLP");
        QTest::newRow("with extension") << QStringLiteral("/opt/ankifuda/ankifuda.bin")
                                        << QStringLiteral("/opt/ankifuda/ankifuda.HLP");
        // The dot belongs to a folder, so the name has no extension and .HLP is appended; cutting
        // at the last dot of the whole path would give "/opt/v1.HLP".
        QTest::newRow("dot in the folder only")
            << QStringLiteral("/opt/v1.2/ankifuda") << QStringLiteral("/opt/v1.2/ankifuda.HLP");
        // Only what follows the last dot is replaced: "a.b.c" becomes "a.b.HLP", not "a.HLP".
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

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
