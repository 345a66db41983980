// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "settings/FileNameBytes.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QProgressBar>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

// The card window on decks in UTF-8 and in both encodings, the position it
// resumes at after the deck was edited, and a deck that changes on disk.
class CardDlgEncodingTest : public CardWindowFixture
{
    Q_OBJECT

    QString PathTip() const { return m_card->Control(Id::DeckPath)->toolTip(); }

    // For expected texts written straight into this source, whose literals hold UTF-8 bytes.
    static QString Utf8(const char *text) { return QString::fromUtf8(text); }

    // Moves the deck's modification time on, so that a change of the same
    // size is seen however coarse the file system's clock is.
    void Touch(const QString &name)
    {
        const std::filesystem::path path = QFileInfo(Path(name)).filesystemFilePath();
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                                   std::chrono::seconds(10));
    }

private Q_SLOTS:
    void showsMasksAndRevealsAUtf8Deck_data()
    {
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<QString>("original");
        QTest::addColumn<int>("encoding");

        // The comment line is skipped, and each full-width character of the answer becomes one
        // square: 東京 gives □□.
        QTest::newRow("without byte-order mark")
            << QByteArray("; コメント\n日本の首都は「東京」です\n") << Utf8("日本の首都は□□です\n")
            << Utf8("日本の首都は東京です\n") << int(res::StringId::EncodingUtf8);
        // The byte-order mark is not part of the first item's text; it shows in the name of the
        // encoding alone.
        QTest::newRow("with byte-order mark")
            << QByteArray("\xEF\xBB\xBF「東京」は首都\r\n") << Utf8("□□は首都\n")
            << Utf8("東京は首都\n") << int(res::StringId::EncodingUtf8WithMark);
        // The mask keeps the width of the answer. The half-width ｱ takes one column and 漢 two,
        // three in all, which gives one square of two columns and a space.
        QTest::newRow("half-width and full-width")
            << QByteArray("A「ｱ漢」\n") << Utf8("A□ \n") << Utf8("Aｱ漢\n")
            << int(res::StringId::EncodingUtf8);
        QTest::newRow("Shift-JIS")
            << QByteArray(Capital + Open + Tokyo + Close + "\n")
            << Sjis(Capital + Square + Square + "\n") << Sjis(Capital + Tokyo + "\n")
            << int(res::StringId::EncodingShiftJis);
    }

    void showsMasksAndRevealsAUtf8Deck()
    {
        QFETCH(QByteArray, deck);
        QFETCH(QString, masked);
        QFETCH(QString, original);
        QFETCH(int, encoding);

        OpenCard(QStringLiteral("deck.txt"), deck);
        QCOMPARE(Text(Id::ItemText), masked);
        Click(Id::ShowOriginal);
        QCOMPARE(Text(Id::ItemText), original);
        // The tooltip has two lines: the path in the system's own notation, then the encoding
        // found.
        QCOMPARE(PathTip(),
                 QDir::toNativeSeparators(Path("deck.txt")) + u'\n' + res::LoadString(encoding));
    }

    void aCheckFileOfBothEncodingsShowsEveryLine()
    {
        // The year sign is in Shift-JIS, while the item after the header is in UTF-8. The line
        // ends in "\r\r\n", of which the last two bytes become "\n"; the extra "\r" stays in the
        // text shown.
        const QByteArray header = "----- 1998\x94\x4E -----\r\r\n\r\n";
        OpenCard(QStringLiteral("CK980512.TXT"),
                 header + "「東京」\r\n\r\n" + Open + Osaka + Close + "\r\n\r\n");
        QCOMPARE(Text(Id::ItemText), Sjis("----- 1998\x94\x4E -----\r\n"));
        // Blank lines are no items, so one step leads from the header to 東京. The encoding is
        // decided line by line: this item is read as UTF-8 and the next one as Shift-JIS.
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), Utf8("□□\n"));
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), Sjis(Square + Square + "\n"));
        QVERIFY(PathTip().endsWith(res::LoadString(res::StringId::EncodingMixed)));
    }

    void linesValidInNeitherAreShownAndToldOnce()
    {
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        OpenCard(QStringLiteral("deck.txt"), "ok\nx\x80\xFF\n");
        // Opening the deck gives no warning yet, because the item on screen can be decoded. The
        // message waits until the bad line is shown.
        QVERIFY(m_platform->callsOf(FakePlatform::Kind::MessageBox).isEmpty());
        Click(Id::Next);
        // Each of the two undecodable bytes becomes one replacement character.
        QCOMPARE(Text(Id::ItemText), QStringLiteral("x\uFFFD\uFFFD\n"));
        // The two steps wrap to "ok" and come back to the bad line, which must not bring the
        // message up a second time.
        Click(Id::Next);
        Click(Id::Next);
        const QList<FakePlatform::Call> told = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.front().text, res::LoadString(res::StringId::UndecodableLines));
        QVERIFY(PathTip().endsWith(res::LoadString(res::StringId::UndecodableLines)));
    }

    // A UTF-8 line with bad bytes keeps its characters and its mask in a
    // deck that leans to UTF-8; only the bad bytes are replaced.
    void aUtf8LineWithBadBytesReadsAsUtf8InAUtf8Deck()
    {
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        // The first line is valid UTF-8 and makes the deck lean that way. In the second, 一 still
        // becomes one square, and \xFF and \xFE become one replacement character each.
        OpenCard(QStringLiteral("deck.txt"), "「東京」\n日本「一」 bad \xFF\xFE end\n");
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), Utf8("日本□ bad \uFFFD\uFFFD end\n"));
        Click(Id::ShowOriginal);
        QCOMPARE(Text(Id::ItemText), Utf8("日本一 bad \uFFFD\uFFFD end\n"));
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        QVERIFY(PathTip().endsWith(res::LoadString(res::StringId::UndecodableLines)));
    }

    // 日本.txt in Shift-JIS bytes, as an old archive unpacks it: the deck is
    // read, its name shown with replacement characters and stored as its
    // bytes.
    void aDeckNamedInBytesBeyondUtf8IsShownAndStoredExactly()
    {
        const QByteArray path = QFile::encodeName(m_dir->path()) + "/\x93\xfa\x96\x7b.txt";
        {
            // The inner scope closes the file, so its content is on disk before the window opens
            // it.
            std::ofstream deck(FileSystemPath(DecodeFileName(path)), std::ios::binary);
            deck << "one\ntwo\n";
            QVERIFY(deck.good());
        }
        {
            SettingsStore store;
            StoreDeckPath(store, DecodeFileName(path));
        }
        ShowCard();
        QCOMPARE(Text(Id::ItemText), QStringLiteral("one\n"));
        // Of the four bytes of the name, \x93, \xfa and \x96 are not valid UTF-8 and give a
        // replacement character each, while \x7b is the plain "{".
        QCOMPARE(Text(Id::DeckPath), m_dir->path() + QStringLiteral("/\uFFFD\uFFFD\uFFFD{.txt"));
        Click(Id::Next);
        m_card->OnCancel();

        Settings read;
        LoadSettings(read, SettingsStore());
        // The shown name has lost the original bytes, so the stored one is turned back into bytes
        // and compared with the path the file was made under.
        QCOMPARE(EncodeFileName(read.FileName), path);
        // "one\n" takes 4 bytes, so the second item starts at offset 4.
        QCOMPARE(Stored(QStringLiteral("FilePos")).toInt(), 4);
    }

    void resumesAtTheSameItemAfterALineWasInsertedAbove()
    {
        const QByteArray deck = "一\n二「に」\n三「さん」\n四\n";
        OpenCard(QStringLiteral("deck.txt"), deck);
        Click(Id::Next);
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), Utf8("三□□\n"));
        m_card->OnCancel();
        // The length is counted in bytes and includes the line end: 3 for 三, 3 for each bracket, 6
        // for さん and 1 for "\n" make 16.
        QCOMPARE(Stored(QStringLiteral("ItemLength")).toInt(), int(strlen("三「さん」\n")));
        QCOMPARE(Stored(QStringLiteral("ItemHash")).toString().size(), 16);

        // The item was stored at byte 17. The two new lines take 31 bytes, so that offset now
        // falls inside the inserted item and the right one is 48; the stored length and hash are
        // what lead back to the item.
        WriteFile(QStringLiteral("deck.txt"), "; 新しい行\n新「しん」\n" + deck);
        Store(QStringLiteral("StartUp"), 1);
        ShowCard();
        QCOMPARE(Text(Id::ItemText), Utf8("三□□\n"));
        // Numbers count from the item the window resumed at, not from the top of the deck.
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(m_card->Reader().CurrentItemOffset(),
                 int(strlen("; 新しい行\n新「しん」\n一\n二「に」\n")));
    }

    // "two" starts at byte 4, so position 5 is its second letter. With no length or hash stored
    // there is nothing to search for, and the reader starts exactly there without going back to
    // the start of the line.
    void aStoreWithoutTheFingerprintResumesAtThePositionAlone()
    {
        const QByteArray deck = "one\ntwo\nthree\n";
        Store(QStringLiteral("StartUp"), 1);
        Store(QStringLiteral("FilePos"), 5); // inside "two"
        OpenCard(QStringLiteral("deck.txt"), deck);
        QCOMPARE(Text(Id::ItemText), QStringLiteral("wo\n"));
    }

    // The shown "a" moves from offset 0 to 10 in the new file, and the step goes on to the line
    // after it. The capital B proves that the new content was read. The number still goes from 1
    // to 2, and the progress bar takes the new size of 18 bytes.
    void theNextStepAfterAChangeOnDiskGoesOnFromTheShownItem()
    {
        OpenCard(QStringLiteral("deck.txt"), "a\nb\nc\n");
        WriteFile(QStringLiteral("deck.txt"), "new\nlines\na\nB\nc\nd\n");
        Touch(QStringLiteral("deck.txt"));
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), QStringLiteral("B\n"));
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        QCOMPARE(qobject_cast<QProgressBar *>(m_card->Control(Id::Progress))->maximum(), 18);
    }

    void aDeckOverTwoGibibytesIsSaidToBeTooLarge()
    {
        WriteFile(QStringLiteral("huge.txt"), "a\n");
        // Grows the file to 2^31 bytes without writing them, one more than a signed 32-bit integer
        // can hold.
        std::filesystem::resize_file(QFileInfo(Path("huge.txt")).filesystemFilePath(),
                                     std::uintmax_t{1} << 31);
        Store(QStringLiteral("FileName"), Path("huge.txt"));
        ShowCard();
        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::DeckTooLarge));
        // Such a deck is treated like one that is missing, with a message of its own: there is no
        // item, so Next is off.
        QVERIFY(m_card->DeckMissing());
        QVERIFY(!Button(Id::Next)->isEnabled());
    }
};

QTEST_MAIN(CardDlgEncodingTest)
#include "CardDlgEncodingTest.moc"
