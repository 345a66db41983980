// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/TextSizes.h"
#include "support/TemporaryStore.h"

#include <QSettings>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A settings file as the program wrote it before the study options existed,
// every value away from its default.
const QByteArray OldFile = "[Option]\n"
                           "StartUp=1\nDispMode=1\nExtension=1\nDemilita=3\nMask=6\nSapn=7\n"
                           "Strip=1\nFilePos=1234\nFileName=/home/a/decks/kanji.txt\n"
                           "Editor=/usr/bin/mousepad\n";

// The values of OldFile as they should load. The fields not named here keep the defaults of
// Settings, so comparing whole objects also checks that a study option absent from the file reads
// as its default.
const Settings OldValues{.StartUp = 1,
                         .DispMode = 1,
                         .Extension = 1,
                         .Demilita = 3,
                         .Mask = 6,
                         .Sapn = 7,
                         .Strip = 1,
                         .FilePos = 1234,
                         .FileName = u"/home/a/decks/kanji.txt"_s,
                         .Editor = u"/usr/bin/mousepad"_s};

// Reads everything back through a store of its own, so a test sees what was written and not an
// object it still holds. Both loaders are needed: the comparisons cover every field, Editor
// included.
Settings Load()
{
    Settings settings;
    const SettingsStore store;
    LoadSettings(settings, store);
    LoadEditor(settings, store);
    return settings;
}

} // namespace

// The study options live beside the old values under names of their own.
class StudySettingsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryStore> m_store;

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before each test function and again before each data row, so no row
        // sees values that an earlier one wrote.
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isValid());
    }

    void anOldFileReadsWithEveryValueIntactAndTheStudyOptionsOff()
    {
        QVERIFY(m_store->write(OldFile));
        QCOMPARE(Load(), OldValues);
    }

    void storingTheStudyOptionsLeavesTheOldValuesAsTheyWere()
    {
        QVERIFY(m_store->write(OldFile));
        {
            // The inner block ends the writing store before Load opens another on the same
            // settings.
            SettingsStore store;
            // The fields left out hold defaults here, FilePos and FileName among them. The calls
            // below must write only their own options, or these defaults would replace the 1234
            // and the path from OldFile.
            const Settings study{
                .RandomOrder = 1, .MaskWidth = 1, .TextSize = 20, .Speech = 3, .Accent = 1};
            StoreStudyOptions(store, study);
            StoreSpeech(store, study);
            // Seed, start, place and count, in that order. Four different numbers make a swapped
            // pair show up in the comparison, and the negative seed must keep its sign.
            StoreRandomPass(store, -123456789, 17, 41, 90);
            // Differs from the 20 in study, so the 24 expected below can only come from this call.
            StoreTextSize(store, 24);
            StoreReadings(store, Settings{.Readings = 1, .ReadingsOn = 1});
        }
        Settings expected = OldValues;
        expected.RandomOrder = 1;
        expected.RandomSeed = -123456789;
        expected.RandomStart = 17;
        expected.RandomPlace = 41;
        expected.RandomCount = 90;
        expected.MaskWidth = 1;
        expected.TextSize = 24;
        expected.Readings = 1;
        expected.ReadingsOn = 1;
        expected.Speech = 3;
        expected.Accent = 1;
        QCOMPARE(Load(), expected);

        // The old values in the file are untouched, for a program that knows only them.
        QSettings file(m_store->file(), QSettings::IniFormat);
        // Reads the raw keys with QSettings, past the loaders, which could otherwise hide a
        // changed spelling or type.
        file.beginGroup(u"Option"_s);
        QCOMPARE(file.value(u"FilePos"_s).toString(), u"1234"_s);
        QCOMPARE(file.value(u"FileName"_s).toString(), u"/home/a/decks/kanji.txt"_s);
        QCOMPARE(file.value(u"Sapn"_s).toString(), u"7"_s);
        // The 10 keys of OldFile plus 11 new ones: five for the random pass, MaskWidth, TextSize,
        // Readings, ReadingsOn, Speech and Accent. A new key written by any of the calls above
        // changes this count.
        QCOMPARE(file.childKeys().size(), 21);
    }

    void theReviewOptionsAreStoredBesideTheOldValues()
    {
        QVERIFY(m_store->write(OldFile));
        // Holds commas and spaces, which must survive the INI format and come back as one string,
        // character for character.
        const QString weights = u"0.4, 0.9, 2.3, 10.9, 6.1, 0.6, 2.5, 0.004, 1.6, 0.15, 1.0, "
                                "1.9, 0.1, 0.3, 2.3, 0.25, 2.9, 0.5, 0.6, 0.1, 0.2"_s;
        {
            SettingsStore store;
            const Settings reviews{.DueFirst = 1, .Retention = 85, .ReviewWeights = weights};
            StoreReviewOptions(store, reviews);
        }
        Settings expected = OldValues;
        expected.DueFirst = 1;
        expected.Retention = 85;
        expected.ReviewWeights = weights;
        QCOMPARE(Load(), expected);
    }

    void weightsWrittenByHandWithoutQuotesReadWhole()
    {
        // An INI file reads commas outside quotes as a list.
        QVERIFY(m_store->write("[Option]\nReviewWeights=0.1, 0.2,0.3\n"));
        // The pieces are joined again with a comma and one space, so the uneven spacing of the
        // input comes out regular.
        QCOMPARE(Load().ReviewWeights, u"0.1, 0.2, 0.3"_s);
    }

    // Qt Test pairs this with the test of the same name without _data, so the two must be renamed
    // together.
    void unusableStudyValuesReadAsTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A pointer to member lets each row choose the field it checks, so one test body serves
        // them all.
        QTest::addColumn<int Settings::*>("field");
        QTest::addColumn<int>("expected");

        QTest::newRow("RandomOrder of 2")
            << QByteArray("RandomOrder=2") << &Settings::RandomOrder << 0;
        QTest::newRow("MaskWidth of 3") << QByteArray("MaskWidth=3") << &Settings::MaskWidth << 0;
        QTest::newRow("TextSize too large")
            << QByteArray("TextSize=500") << &Settings::TextSize << 0;
        QTest::newRow("TextSize in range")
            << QByteArray("TextSize=18") << &Settings::TextSize << 18;
        QTest::newRow("RandomPlace negative")
            << QByteArray("RandomPlace=-1") << &Settings::RandomPlace << 0;
        // A contrast to the row above: any sign is valid for a seed, while a negative place falls
        // back to 0.
        QTest::newRow("RandomSeed negative")
            << QByteArray("RandomSeed=-7") << &Settings::RandomSeed << -7;
        QTest::newRow("Readings of 3") << QByteArray("Readings=3") << &Settings::Readings << 0;
        QTest::newRow("Readings on the whole card")
            << QByteArray("Readings=2") << &Settings::Readings << 2;
        QTest::newRow("ReadingsOn of 0")
            << QByteArray("ReadingsOn=0") << &Settings::ReadingsOn << 2;
        QTest::newRow("ReadingsOn on the words uncovered")
            << QByteArray("ReadingsOn=1") << &Settings::ReadingsOn << 1;
        // The default is not 0 for every option: here it is 1, for ReadingsOn 2, for AgainAfter
        // 10.
        QTest::newRow("DueFirst of 2") << QByteArray("DueFirst=2") << &Settings::DueFirst << 1;
        QTest::newRow("AgainAfter of 0")
            << QByteArray("AgainAfter=0") << &Settings::AgainAfter << 10;
        QTest::newRow("Retention below 80")
            << QByteArray("Retention=79") << &Settings::Retention << 90;
        // A value out of range is replaced by the default, not moved to the nearest limit: 98
        // gives 90, not 97.
        QTest::newRow("Retention above 97")
            << QByteArray("Retention=98") << &Settings::Retention << 90;
        QTest::newRow("Retention at 97")
            << QByteArray("Retention=97") << &Settings::Retention << 97;
    }

    void unusableStudyValuesReadAsTheirDefaults()
    {
        QFETCH(QByteArray, line);
        QFETCH(int Settings::*, field);
        QFETCH(int, expected);
        QVERIFY(m_store->write("[Option]\n" + line + "\n"));
        QCOMPARE(Load().*field, expected);
    }

    void textSizesStepWithinTheirRange_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("smaller");
        QTest::newRow("template size") << 12 << 14 << 11;
        QTest::newRow("smallest") << 8 << 9 << 8;
        QTest::newRow("largest") << 72 << 72 << 60;
        QTest::newRow("between steps") << 13 << 14 << 12;
        // Below the smallest step, going larger enters the steps at 8, while going smaller leaves
        // 5 as it is instead of raising it.
        QTest::newRow("below the steps") << 5 << 8 << 5;
    }

    void textSizesStepWithinTheirRange()
    {
        QFETCH(int, current);
        QFETCH(int, larger);
        QFETCH(int, smaller);
        QCOMPARE(LargerTextSize(current), larger);
        QCOMPARE(SmallerTextSize(current), smaller);
    }
};

QTEST_MAIN(StudySettingsTest)
#include "StudySettingsTest.moc"
