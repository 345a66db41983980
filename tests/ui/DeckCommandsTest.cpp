// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QProgressBar>
#include <QStandardPaths>

namespace {

// What the window offers with a deck shown on its first item, masked.
const std::set<int> ShownMasked{Id::Previous, Id::Redisplay};
// A deck that cannot be opened: of the deck buttons only change deck.
const std::set<int> Missing{Id::Next,           Id::Previous, Id::First,     Id::ShowOriginal,
                            Id::AddToCheckFile, Id::EditDeck, Id::Redisplay, Id::AutoManual};
// Out for editing: of the deck buttons only redisplay.
const std::set<int> OutForEditing{Id::Next,           Id::Previous,   Id::First,
                                  Id::ShowOriginal,   Id::ChangeDeck, Id::EditDeck,
                                  Id::AddToCheckFile, Id::AutoManual};

// Ends each line with CR LF, the last one too: Lines({"a", "b"}) gives "a\r\nb\r\n", and an empty
// list gives an empty deck.
QByteArray Lines(std::initializer_list<const char *> lines)
{
    QByteArray deck;
    for (const char *line : lines)
        deck += QByteArray(line) + "\r\n";
    return deck;
}

} // namespace

// Drives the change-deck, edit-deck and redisplay buttons as a learner would, then compares the
// window, the live settings and the stored values. The fixture's init and cleanup run around each
// test and each data row. Since cleanup fails on a platform call that was not scripted, a test has
// to queue the answer to a dialog, message box or document before the click that asks for it.
class DeckCommandsTest : public CardWindowFixture
{
    Q_OBJECT

    // A deck of three items, shown on its second item, resumed from a stored
    // position so that a fresh opening is seen to start at item 1.
    void OpenOnSecondItem()
    {
        // Stored before OpenCard, because that is where the Settings, the SettingsStore and the
        // window are created.
        Store(QStringLiteral("StartUp"), 1);
        Store(QStringLiteral("FilePos"), 0);
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        Click(Id::Next);
        // A failed check in a helper returns from the helper only. The test is marked as failed,
        // but its remaining lines still run.
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
    }

    // Chooses path in the change-deck dialog. The answer is queued first because the click itself
    // opens the dialog. The path need not exist.
    void ChangeDeckTo(const QString &path)
    {
        m_platform->queueOpenFile(path);
        Click(Id::ChangeDeck);
    }

private Q_SLOTS:
    void changeDeck_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("dispMode");
        QTest::addColumn<std::set<int>>("disabled");

        QTest::newRow("another deck") << "notes.txt" << true << 0 << ShownMasked;
        // The name alone makes a deck a check file: marking is then off, since Id::AddToCheckFile
        // joins the two buttons already disabled on a first item.
        QTest::newRow("check file")
            << "CK990105.TXT" << true << 0
            << std::set<int>{Id::Previous, Id::Redisplay, Id::AddToCheckFile};
        QTest::newRow("check file, lower case")
            << "ck990105.hps" << true << 0
            << std::set<int>{Id::Previous, Id::Redisplay, Id::AddToCheckFile};
        // With DispMode 1 the item appears unmasked, so there is nothing left for the
        // show-original button to reveal.
        QTest::newRow("shown as it is")
            << "notes.txt" << true << 1
            << std::set<int>{Id::Previous, Id::Redisplay, Id::ShowOriginal};
        QTest::newRow("a name typed for a missing file") << "typed.txt" << false << 0 << Missing;
    }

    void changeDeck()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, exists);
        QFETCH(int, dispMode);
        QFETCH(std::set<int>, disabled);

        // OpenOnSecondItem creates the window, so the display mode has to be in the store before
        // it.
        Store(QStringLiteral("DispMode"), dispMode);
        OpenOnSecondItem();
        // The first line is a deck comment and does not count as an item, so item 1 is "first". In
        // the row for a missing file nothing is written, and the path leads nowhere.
        if (exists)
            WriteFile(fileName, Lines({";new deck", "first", "second"}));
        ChangeDeckTo(Path(fileName));

        const auto dialogs = m_platform->callsOf(FakePlatform::Kind::OpenFile);
        QCOMPARE(dialogs.size(), 1);
        const OpenFileRequest &request = dialogs.front().request;
        QCOMPARE(request.title, QStringLiteral("アンキフダ用ファイル"));
        QCOMPARE(request.filters.size(), 3);
        QCOMPARE(request.filters.at(0).label, QStringLiteral("テキストファイル (*.TXT,*.HPS)"));
        QCOMPARE(request.filters.at(1).patterns,
                 QStringList({QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}));
        QCOMPARE(request.filters.at(2).patterns, QStringList{QStringLiteral("*.*")});
        QCOMPARE(request.selectedFilter, 0);
        // The dialog accepts a name that does not exist, which is how the typed.txt row gets as
        // far as the window.
        QVERIFY(!request.mustExist);
        QVERIFY(request.initialFile.isEmpty());
        QCOMPARE(request.sidebarUrls, QList<QUrl>{QUrl::fromLocalFile(m_card->CheckFileFolder())});

        QCOMPARE(DisabledButtons(), disabled);
        // The setting takes the new path even if the file could not be opened. The path label
        // differs: for typed.txt it still shows deck.txt, the last deck that opened.
        QCOMPARE(m_settings->FileName, Path(fileName));
        // The settings hold what is stored; the rest of the run opens decks
        // at their first item.
        QCOMPARE(m_settings->StartUp, 1);
        if (exists) {
            QCOMPARE(Number(), QStringLiteral(" No.  1 "));
            QCOMPARE(Text(Id::ItemText), QStringLiteral("first\n"));
            QCOMPARE(Text(Id::DeckPath), QDir::toNativeSeparators(Path(fileName)));
        } else {
            QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::FileNotFound));
            QCOMPARE(Text(Id::DeckPath), QDir::toNativeSeparators(Path("deck.txt")));
        }
        QVERIFY(m_card->isVisible()); // the change-deck button never closes the window

        // Escape quits the window. OpenCard had stored deck.txt, so finding the new path in the
        // store afterwards shows that the change was saved.
        QTest::keyClick(m_card.get(), Qt::Key_Escape);
        QCOMPARE(Stored(QStringLiteral("FileName")).toString(), Path(fileName));
        QCOMPARE(Stored(QStringLiteral("StartUp")).toInt(), 1); // stored choice unchanged
    }

    void cancellingTheDialogChangesNothing()
    {
        OpenOnSecondItem();
        // Taken from the window rather than from ShownMasked, because on item 2 the previous
        // button is enabled.
        const std::set<int> disabledBefore = DisabledButtons();
        m_platform->queueOpenFile(std::nullopt);
        Click(Id::ChangeDeck);

        QCOMPARE(DisabledButtons(), disabledBefore);
        // Still item 2: had the deck been opened again, it would have started at item 1.
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        QCOMPARE(m_settings->FileName, Path("deck.txt"));
        QCOMPARE(m_settings->StartUp, 1);
    }

    void checkFileButtonFollowsEveryChangeOfDeck()
    {
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        WriteFile(QStringLiteral("CK980512.TXT"), Lines({"marked"}));
        WriteFile(QStringLiteral("TX980512.TXT"), Lines({"stripped"}));

        // Order matters, as each step starts from the state the one before left: check file to
        // ordinary deck, ordinary to missing, missing to check file, and back to ordinary.
        // TX980512.TXT differs from the check file's name only in its first two letters.
        const struct
        {
            const char *name;
            bool offered;
        } decks[] = {{"CK980512.TXT", false},
                     {"TX980512.TXT", true},
                     {"missing.txt", false},
                     {"CK980512.TXT", false},
                     {"deck.txt", true}};
        for (const auto &deck : decks) {
            ChangeDeckTo(Path(QString::fromLatin1(deck.name)));
            QVERIFY2(Button(Id::AddToCheckFile)->isEnabled() == deck.offered, deck.name);
        }
    }

    void aMissingDeckIsLeftByChoosingOneThatOpens()
    {
        // Only the path is stored. The file is never written, so the window starts with a deck it
        // cannot open.
        Store(QStringLiteral("FileName"), Path("missing.txt"));
        ShowCard();
        QCOMPARE(DisabledButtons(), Missing);
        WriteFile(QStringLiteral("deck.txt"), ThreeItems());
        ChangeDeckTo(Path("deck.txt"));
        QCOMPARE(DisabledButtons(), ShownMasked);
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
    }

    void editDeck_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("handed to its program") << true;
        QTest::newRow("no program takes it") << false;
    }

    void editDeck()
    {
        QFETCH(bool, opened);
        OpenOnSecondItem();
        const QString itemShown = Text(Id::ItemText);
        m_platform->queueOpenDocument(opened);
        // Only a refused document leads to a message box, so only that row scripts an answer.
        if (!opened)
            m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Click(Id::EditDeck);

        const auto handed = m_platform->callsOf(FakePlatform::Kind::OpenDocument);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.front().text, Path("deck.txt"));
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        if (opened) {
            QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::RedisplayAfterEditing));
            QCOMPARE(DisabledButtons(), OutForEditing);
            // The deck file is closed while another program edits it. The redisplay tests below
            // rewrite or delete it in this state.
            QVERIFY(!m_card->Reader().IsOpen());
            QVERIFY(boxes.isEmpty());
            QCOMPARE(m_settings->StartUp, 1);
            QCOMPARE(QApplication::focusWidget(), Button(Id::Redisplay));
        } else {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.front().text, res::LoadString(res::StringId::ShellFailed));
            QCOMPARE(boxes.front().style, MessageStyle::IconStop());
            // Nothing was opened: the window stays as it was, and the study
            // goes on.
            QCOMPARE(Text(Id::ItemText), itemShown);
            // On item 2 the previous button works, so redisplay alone is disabled, unlike
            // ShownMasked on item 1.
            QCOMPARE(DisabledButtons(), std::set<int>{Id::Redisplay});
            QVERIFY(m_card->Reader().IsOpen());
            // Going on to item 3 shows that the reader kept its place in the deck.
            Click(Id::Next);
            QCOMPARE(Number(), QStringLiteral(" No.  3 "));
        }

        // Quitting now remembers the deck, and a position in it only while
        // it is still shown.
        QTest::keyClick(m_card.get(), Qt::Key_Escape);
        QCOMPARE(Stored(QStringLiteral("FileName")).toString(), Path("deck.txt"));
        // FilePos was stored as 0 at the start. When the document was refused, the window quits on
        // item 3, whose offset is above 0, so the check reads true == true. When it was opened,
        // the value must be 0: false == false.
        QCOMPARE(Stored(QStringLiteral("FilePos")).toInt() != 0, !opened);
    }

    void redisplayShowsTheEditedDeckFromItsFirstItem()
    {
        OpenOnSecondItem();
        m_platform->queueOpenDocument(true);
        Click(Id::EditDeck);
        // Written between the two clicks, while the reader is closed. The first line is a comment,
        // so item 1 is "new first".
        WriteFile(QStringLiteral("deck.txt"), Lines({"; edited", "new first", "new second"}));
        Click(Id::Redisplay);

        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(Text(Id::ItemText), QStringLiteral("new first\n"));
        QCOMPARE(DisabledButtons(), ShownMasked);
        QCOMPARE(QApplication::focusWidget(), Button(Id::Next));
        // Only one of the two new items has been shown, so what was seen before the edit must not
        // count.
        QVERIFY(!m_card->Reader().AllItemsSeen());
        Click(Id::Next);
        QCOMPARE(Text(Id::ItemText), QStringLiteral("new second\n"));
    }

    void redisplayOfADeckThatWentAway()
    {
        OpenOnSecondItem();
        m_platform->queueOpenDocument(true);
        Click(Id::EditDeck);
        QVERIFY(QFile::remove(Path("deck.txt")));
        Click(Id::Redisplay);

        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::FileNotFound));
        QCOMPARE(DisabledButtons(), Missing);
        // Focus lands on change deck, the only deck button still enabled.
        QCOMPARE(QApplication::focusWidget(), Button(Id::ChangeDeck));
    }

    void aDeckWithoutItemsAfterEditing()
    {
        OpenOnSecondItem();
        m_platform->queueOpenDocument(true);
        Click(Id::EditDeck);
        // The file exists but is empty. Unlike a missing deck, it leaves edit deck enabled, so
        // that items can be added.
        WriteFile(QStringLiteral("deck.txt"), QByteArray());
        Click(Id::Redisplay);

        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::DeckHasNoItem));
        QVERIFY(Button(Id::EditDeck)->isEnabled());
        QVERIFY(!Button(Id::GoToNumber)->isEnabled());
        // An empty file shows an idle bar, not a busy one.
        const auto *progress = qobject_cast<QProgressBar *>(m_card->Control(Id::Progress));
        // QProgressBar draws a busy indicator when its minimum and maximum are both 0, so the
        // range must not be empty even for a file of 0 bytes.
        QVERIFY(progress->maximum() > progress->minimum());
        QCOMPARE(progress->value(), 0);

        // Another deck gives the go-to-number button back.
        ChangeDeckTo(Path("deck.txt"));
        // The empty deck has just been chosen a second time, so the button must come back even
        // after two decks without items in a row.
        WriteFile(QStringLiteral("other.txt"), ThreeItems());
        ChangeDeckTo(Path("other.txt"));
        QVERIFY(Button(Id::GoToNumber)->isEnabled());
    }

    void checkFilesGoToTheDataFolderWhenTheProgramsCannotBeWritten()
    {
        const QTemporaryDir data;
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        // Set before the folder is looked up and before the window exists, so that both see the
        // temporary folder.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QString dataFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Stops the test where the variable does not move the data folder, before a check file
        // could land in the real one.
        QVERIFY(dataFolder.startsWith(data.path()));

        // Like a program installed for every user: its folder takes no files.
        m_platform->setProgramFilePath(Path("not-a-folder/ankifuda"));
        // A plain file stands where the program's folder should be, so no file can be created in
        // it, not even by root, whom permission bits would not stop.
        WriteFile(QStringLiteral("not-a-folder"), "a file");
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        // Marking the first item creates the check file, named after the date set above: 12 May
        // 1998 gives CK980512.TXT.
        Click(Id::AddToCheckFile);
        ChangeDeckTo(QDir(dataFolder).filePath(QStringLiteral("CK980512.TXT")));
        // Put back before the checks, since a failing check returns at once and would leave the
        // variable changed for later tests. The window must still report the folder it used while
        // the variable was set.
        qputenv("XDG_DATA_HOME", savedDataHome);

        QCOMPARE(m_card->CheckFileFolder(), QDir::toNativeSeparators(dataFolder));
        QVERIFY(QFile::exists(QDir(dataFolder).filePath(QStringLiteral("CK980512.TXT"))));
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::OpenFile).front().request.sidebarUrls,
                 QList<QUrl>{QUrl::fromLocalFile(QDir::toNativeSeparators(dataFolder))});
        // The check file opens as a deck: its header is its first item.
        QVERIFY(Text(Id::ItemText).startsWith(QStringLiteral("----- 1998")));
        QVERIFY(!Button(Id::AddToCheckFile)->isEnabled());
    }

    void checkFilesStayBesideAProgramInAFolderThatCanBeWritten()
    {
        // No program path is set here, so the default applies, and the check files belong in the
        // test's own folder.
        OpenCard(QStringLiteral("deck.txt"), ThreeItems());
        QCOMPARE(m_card->CheckFileFolder(), QDir::toNativeSeparators(m_dir->path()));
    }
};

// Supplies main, which creates the application object and runs the private slots as tests. The moc
// file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(DeckCommandsTest)
#include "DeckCommandsTest.moc"
