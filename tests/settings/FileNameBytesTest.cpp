// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileNameBytes.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryStore.h"

#include <QTest>

#include <memory>

// File names of any bytes, from the command line through the settings store
// and back.
class FileNameBytesTest : public QObject
{
    Q_OBJECT

private:
    // Qt Test calls init() before each data row, so every row gets a store of its own and never
    // reads what another row wrote.
    std::unique_ptr<TemporaryStore> m_store;

    // A name's bytes, whether they are UTF-8, and how a control shows them.
    static void addNames()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("shown");

        QTest::newRow("ascii") << QByteArray("/home/a/define.txt") << true
                               << QStringLiteral("/home/a/define.txt");
        QTest::newRow("japanese in utf-8") << QByteArray("/home/学習者/単語 帳.txt") << true
                                           << QStringLiteral("/home/学習者/単語 帳.txt");
        QTest::newRow("outside the basic plane")
            << QByteArray("/d/\xF0\x90\x82\x80.txt") << true << QStringLiteral("/d/\U00010080.txt");
        // 日本.txt in Shift-JIS, as an old archive unpacks it.
        QTest::newRow("shift-jis") << QByteArray("/d/\x93\xfa\x96\x7b.txt") << false
                                   << QStringLiteral("/d/\uFFFD\uFFFD\uFFFD{.txt");
        // The first four bytes are one whole character; the 0x93 after them is a continuation byte
        // with nothing to continue, so it alone is shown as U+FFFD.
        QTest::newRow("a byte after a character outside the basic plane")
            << QByteArray("/d/\xF0\x90\x82\x80\x93.txt") << false
            << QStringLiteral("/d/\U00010080\uFFFD.txt");
        // E6 opens a character of three bytes and only two are there. Each stray byte gets its own
        // U+FFFD, not one for the whole fragment.
        QTest::newRow("a character cut short")
            << QByteArray("/d/\xE6\x97") << false << QStringLiteral("/d/\uFFFD\uFFFD");
        // These bytes would spell U+DC93, which UTF-8 forbids, so all three count as unreadable.
        QTest::newRow("a surrogate in utf-8 form")
            << QByteArray("/d/\xED\xB2\x93") << false << QStringLiteral("/d/\uFFFD\uFFFD\uFFFD");
        // In rising order no two neighbours form a character: a lead byte is followed by another
        // lead byte, never by a continuation. All 0x80 bytes are therefore shown as U+FFFD.
        QByteArray everyHighByte("/");
        for (int b = 0x80; b <= 0xFF; ++b)
            everyHighByte += static_cast<char>(b);
        QTest::newRow("every high byte")
            << everyHighByte << false
            << QLatin1Char('/') + QString(0x80, QChar::ReplacementCharacter);
        // QSettings writes a byte array in this very form, so a name that looks like one must
        // still come back as a name.
        QTest::newRow("begins with @")
            << QByteArray("@ByteArray(\x93)") << false << QStringLiteral("@ByteArray(\uFFFD)");
    }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isValid());
    }

    void bytesComeBackExactly_data() { addNames(); }
    void bytesComeBackExactly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        const QString path = DecodeFileName(bytes);
        QCOMPARE(EncodeFileName(path), bytes);
        QCOMPARE(HasBytesBeyondUtf8(path), !utf8);
        // The path for the file system must hold the original bytes, not the text shown to the
        // user.
        QCOMPARE(QByteArray::fromStdString(FileSystemPath(path).native()), bytes);
        // What is shown loses information: different bytes may all become U+FFFD, so it can't be
        // turned back into the name.
        QCOMPARE(ShownFileName(path), shown);
        if (utf8)
            QCOMPARE(path, QString::fromUtf8(bytes)); // as Qt reads it
    }

    void deckPathsComeBackThroughTheStore_data() { addNames(); }
    void deckPathsComeBackThroughTheStore()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        {
            // The block ends the writing store before another one reads, so the name does not come
            // from the object that was given it.
            SettingsStore store;
            StoreDeckPath(store, DecodeFileName(bytes));
        }
        Settings read;
        LoadSettings(read, SettingsStore());
        QCOMPARE(EncodeFileName(read.FileName), bytes);
        // The exact text of the store is fixed for UTF-8 names only; for others just the way there
        // and back counts.
        if (utf8) {
            // Stored as it always was.
            QCOMPARE(m_store->read(), "[Option]\nFileName=" + bytes + "\n");
        }
    }

    // What an older version wrote reads as it did, U+FFFD of a name it
    // could not read included.
    void anOldStoreReadsUnchanged_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("path");
        QTest::newRow("utf-8") << QByteArray("FileName=/home/a/\xE5\x8D\x98.txt")
                               << QStringLiteral("/home/a/単.txt");
        // EF BF BD is U+FFFD itself in UTF-8: two real characters, not two unreadable bytes, which
        // is why HasBytesBeyondUtf8() must be false below.
        QTest::newRow("replacement character")
            << QByteArray("FileName=/d/\xEF\xBF\xBD\xEF\xBF\xBD.txt")
            << QStringLiteral("/d/\uFFFD\uFFFD.txt");
        // The doubled backslash puts a plain \x65e5 in the file, and reading has to turn it into
        // U+65E5.
        QTest::newRow("escaped by the store")
            << QByteArray("FileName=/d/\\x65e5.txt") << QStringLiteral("/d/日.txt");
    }
    void anOldStoreReadsUnchanged()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, path);
        QVERIFY(m_store->write("[Option]\n" + line + "\n"));
        Settings read;
        LoadSettings(read, SettingsStore());
        QCOMPARE(read.FileName, path);
        QVERIFY(!HasBytesBeyondUtf8(read.FileName));
    }
};

QTEST_GUILESS_MAIN(FileNameBytesTest)
#include "FileNameBytesTest.moc"
