// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store over values that keep their types, as in the registry
// on Windows: a number comes back as a number (or as a 64-bit one, or as
// text when a user typed it in as text) and a text as one text, never split
// at its commas as an INI file splits it. A format of this test's own keeps
// every value with its type in a temporary folder.

#include "settings/Settings.h"
#include "settings/SettingsStore.h"

#include <QDataStream>
#include <QIODevice>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// QDataStream writes a QVariant together with its type, so an int, a 64-bit number and a string
// come back as what they were. Returning false tells QSettings that the file could not be read in
// this format.
bool ReadTyped(QIODevice &device, QSettings::SettingsMap &map)
{
    QDataStream in(&device);
    in >> map;
    return in.status() == QDataStream::Ok;
}

bool WriteTyped(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Reader and writer both use the stream's default version, so they agree as long as neither
    // sets another one.
    QDataStream out(&device);
    out << map;
    return out.status() == QDataStream::Ok;
}

// Registered during static initialization, before any test runs, because a QSettings can only be
// opened with a format that already has its number. The name given is also the file extension.
const QSettings::Format Typed =
    QSettings::registerFormat(QStringLiteral("typed"), ReadTyped, WriteTyped);

} // namespace

class TypedStoreTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    // The store's values as another program sees them.
    static std::unique_ptr<QSettings> Direct()
    {
        // The scope and both names must match those SettingsStore opens, or this would look at a
        // different file from the one under test.
        return std::make_unique<QSettings>(Typed, QSettings::UserScope, QStringLiteral("Sazanka"),
                                           QStringLiteral("ZA zuv Ozorede"));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // setPath affects only QSettings objects created afterwards, so it has to come before any
        // store or Direct call of the test. It keeps the tests out of the user's real settings.
        QSettings::setPath(Typed, QSettings::UserScope, m_folder->path());
    }

    void storedValuesComeBackWithTheirTypes()
    {
        // The file name combines backslashes, non-ASCII characters and a comma followed by a
        // space, which a format that escapes or splits text could damage.
        const Settings written{.StartUp = 1,
                               .Demilita = 4,
                               .Sapn = 10,
                               .FilePos = 123456,
                               .FileName = QStringLiteral("C:\\学習\\単語, 帳.txt"),
                               .Editor = QStringLiteral("notepad.exe"),
                               .RandomOrder = 1,
                               .RandomSeed = -7,
                               .RandomStart = 3,
                               .RandomPlace = 5,
                               .RandomCount = 40};
        {
            SettingsStore store(Typed);
            StoreOptions(store, written);
            StoreStudyOptions(store, written);
            // The random pass, the deck position and the deck path each have a store call of their
            // own, and the comparison at the end needs them all.
            StoreRandomPass(store, written.RandomSeed, written.RandomStart, written.RandomPlace,
                            written.RandomCount);
            StoreDeckPosition(store, written.FilePos);
            StoreDeckPath(store, written.FileName);
        }
        // Checks the stored type itself, since a number saved as text could still load as the
        // right value.
        QCOMPARE(Direct()->value(QStringLiteral("Option/Sapn")).typeId(), QMetaType::Int);
        QCOMPARE(Direct()->value(QStringLiteral("Option/FileName")).typeId(), QMetaType::QString);

        Settings read;
        const SettingsStore store(Typed);
        LoadSettings(read, store);
        LoadEditor(read, store);
        QCOMPARE(read, written);
    }

    void valuesOfEveryType_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("asNumber");
        QTest::addColumn<QString>("asText");

        const QString number = QStringLiteral("Sapn"); // default 3
        const QString text = QStringLiteral("FileName");
        QTest::newRow("number") << number << QVariant(7) << 7 << QStringLiteral("7");
        QTest::newRow("number typed in as text")
            << number << QVariant(QStringLiteral("7")) << 7 << QStringLiteral("7");
        QTest::newRow("64-bit number in range")
            << number << QVariant(qlonglong{9}) << 9 << QStringLiteral("9");
        // 2 to the power of 40 does not fit an int, so the number read is the fallback 3; merely
        // cutting it to 32 bits would give 0. Read as text, it keeps all its digits.
        QTest::newRow("64-bit number out of range")
            << number << QVariant(qlonglong{1} << 40) << 3 << QStringLiteral("1099511627776");
        QTest::newRow("negative number") << number << QVariant(-2) << -2 << QStringLiteral("-2");
        QTest::newRow("text that is no number")
            << number << QVariant(QStringLiteral("seven")) << 3 << QStringLiteral("seven");
        // The text is no number, so reading it as one gives this entry's fallback of -1.
        QTest::newRow("text with commas stays whole")
            << text << QVariant(QStringLiteral("a, b,c.txt")) << -1 << QStringLiteral("a, b,c.txt");
        QTest::newRow("number where a text belongs")
            << text << QVariant(5) << 5 << QStringLiteral("5");
    }

    void valuesOfEveryType()
    {
        QFETCH(QString, entry);
        QFETCH(QVariant, stored);
        QFETCH(int, asNumber);
        QFETCH(QString, asText);
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value out before the store below opens the file.
        Direct()->setValue(SettingsStore::Section + QLatin1Char('/') + entry, stored);
        const SettingsStore store(Typed);
        // Must agree with the rows that expect a fallback: 3 for Sapn, -1 for FileName.
        const int fallback = entry == QStringLiteral("Sapn") ? 3 : -1;
        QCOMPARE(store.GetProfileInt(SettingsStore::Section, entry, fallback), asNumber);
        QCOMPARE(store.GetProfileString(SettingsStore::Section, entry, QString()), asText);
    }
};

// The guiless main creates only a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TypedStoreTest)
#include "TypedStoreTest.moc"
