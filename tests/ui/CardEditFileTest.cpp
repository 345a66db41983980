// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

using Kind = FakePlatform::Kind;

// "&G" opens a file the user picks in the editor, "&F" the help contents: the
// card window's way out to the editor and the help, on the scripted platform.
class CardEditFileTest : public CardWindowFixture
{
    Q_OBJECT

private:
    // Shows the card window on a one-item deck in the folder, stored as
    // deckPath (the folder is also the current one), with editor set.
    void ShowCard(const QString &deckPath, const QString &editor)
    {
        // Only the file name is used here, so the deck lands in the test folder whether deckPath
        // is full or relative.
        WriteFile(QFileInfo(deckPath).fileName(), "item\n");
        StoreDeck(deckPath);
        // The qualified name is needed, because this ShowCard hides the one of the fixture.
        CardWindowFixture::ShowCard();
        // Set when the card is already up, so the command has to look at the editor when it is
        // clicked, not at the start.
        m_settings->Editor = editor;
        m_card->activateWindow();
        // Activation takes effect only after a while, and the tests compare the focus next.
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    }

private Q_SLOTS:
    // Hides the fixture's init, so it has to call it, and first, because the folder is needed on
    // the next line. Standing in that folder is what lets a relative deck path such as deck.txt be
    // found.
    void init()
    {
        CardWindowFixture::init();
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

    // The current directory belongs to the whole process, so it is moved away from the folder of
    // the finished row.
    void cleanup()
    {
        CardWindowFixture::cleanup();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    void editFile_data()
    {
        QTest::addColumn<QString>("deck"); // as stored, "@" = the folder
        QTest::addColumn<QString>("editor");
        QTest::addColumn<std::optional<QString>>("chosen"); // "@" = the folder
        // What the scripted platform answers when a process is to start. The column "started"
        // below says whether it is asked at all: a failed start has false here and true there.
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("message"); // 0: none
        QTest::addColumn<bool>("started");
        // Whether the focus ends on the EditFile button. It does after a message or a start, but a
        // cancelled dialog leaves it where it was.
        QTest::addColumn<bool>("focusBack");

        using Chosen = std::optional<QString>;
        const int none = 0;
        QTest::newRow("no editor set: no file dialog")
            << "@/deck.txt"
            << "" << Chosen() << false << int(res::StringId::EditorNotSet) << false << true;
        QTest::newRow("cancelled") << "@/deck.txt"
                                   << "vi" << Chosen() << false << none << false << false;
        // This row needs a test folder whose own path has no space, or the file would be refused
        // as in the row with a space.
        QTest::newRow("another file")
            << "@/deck.txt"
            << "vi" << Chosen(QStringLiteral("@/words.txt")) << true << none << true << true;
        QTest::newRow("the shown deck") << "@/deck.txt"
                                        << "vi" << Chosen(QStringLiteral("@/deck.txt")) << false
                                        << int(res::StringId::IsShownDeck) << false << true;
        // Only Deck.TXT exists in the folder, so a name that differs in ASCII case alone is taken
        // for the shown deck.
        QTest::newRow("the shown deck in other ASCII case")
            << "@/Deck.TXT"
            << "vi" << Chosen(QStringLiteral("@/dECK.txt")) << false
            << int(res::StringId::IsShownDeck) << false << true;
        // The stored path has to be completed from the current directory before the two are
        // compared; as plain strings they differ.
        QTest::newRow("a relative deck path is the same file as the chosen full path")
            << "deck.txt"
            << "vi" << Chosen(QStringLiteral("@/deck.txt")) << false
            << int(res::StringId::IsShownDeck) << false << true;
        QTest::newRow("the shown deck spelt another way")
            << "@/deck.txt"
            << "vi" << Chosen(QStringLiteral("@//./deck.txt")) << false
            << int(res::StringId::IsShownDeck) << false << true;
        // The whole path counts, not just the file name: here words.txt is fine and its folder is
        // not.
        QTest::newRow("a space in a folder name")
            << "@/deck.txt"
            << "vi" << Chosen(QStringLiteral("@/My Decks/words.txt")) << false
            << int(res::StringId::PathHasSpace) << false << true;
        // Only the ordinary space is refused; U+3000 goes through and reaches the editor
        // unchanged.
        QTest::newRow("a full-width space is no space")
            << "@/deck.txt"
            << "vi" << Chosen(QStringLiteral("@/単語\u3000帳.txt")) << true << none << true << true;
        QTest::newRow("the editor does not start")
            << "@/deck.txt"
            << "no-such-editor" << Chosen(QStringLiteral("@/words.txt")) << false
            << int(res::StringId::EditorNotStarted) << true << true;
    }

    void editFile()
    {
        QFETCH(QString, deck);
        QFETCH(QString, editor);
        QFETCH(std::optional<QString>, chosen);
        QFETCH(bool, starts);
        QFETCH(int, message);
        QFETCH(bool, started);
        QFETCH(bool, focusBack);

        const QString folder = m_dir->path();
        // An empty optional stands for a cancelled dialog and has no text in which to replace the
        // "@".
        if (chosen)
            chosen->replace(QLatin1Char('@'), folder);
        ShowCard(QString(deck).replace(QLatin1Char('@'), folder), editor);
        // Answers are queued only for the calls a row expects. A call beyond them shows up as
        // unscripted in the last check.
        if (!editor.isEmpty())
            m_platform->queueOpenFile(chosen);
        if (started)
            m_platform->queueStartProcess(starts);
        if (message != 0)
            m_platform->queueMessageAnswer(MessageAnswer::Ok);
        // The focus starts on another button, so that afterwards it can be told whether the
        // command moved it.
        Button(Id::Options)->setFocus();
        QCOMPARE(m_card->focusWidget(), Button(Id::Options));
        // Drops the calls recorded while the card opened; the answers queued above stay in place.
        m_platform->clearCalls();

        // A key, not the mouse: the focus stays where it was unless the
        // command moves it.
        Button(Id::EditFile)->click();

        QCOMPARE(m_platform->callsOf(Kind::OpenFile).size(), editor.isEmpty() ? 0 : 1);
        const QList<FakePlatform::Call> process = m_platform->callsOf(Kind::StartProcess);
        QCOMPARE(process.size(), started ? 1 : 0);
        if (started) {
            QCOMPARE(process.at(0).text, editor);
            // The chosen path is passed on as one argument, just as the dialog gave it. The rows
            // that get here all have a chosen file, so the optional may be read.
            QCOMPARE(process.at(0).arguments, QStringList{*chosen});
        }
        const QList<FakePlatform::Call> boxes = m_platform->callsOf(Kind::MessageBox);
        QCOMPARE(boxes.size(), message == 0 ? 0 : 1);
        if (message != 0) {
            QCOMPARE(boxes.at(0).text, res::LoadString(message));
            // Only a failed start is an error with the stop icon; the other messages are plain
            // ones with OK.
            QCOMPARE(boxes.at(0).style, message == res::StringId::EditorNotStarted
                                            ? MessageStyle::IconStop()
                                            : MessageStyle::Ok());
            QCOMPARE(boxes.at(0).owner.data(), m_card.get());
        }
        QCOMPARE(m_card->focusWidget(), focusBack ? Button(Id::EditFile) : Button(Id::Options));
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
    }

    // The shown deck is known by its file, as the delete dialog knows it.
    void theShownDeckIsKnownByItsFile_data()
    {
        QTest::addColumn<QString>("deck");   // stored in full, in the folder
        QTest::addColumn<QString>("chosen"); // in the folder
        QTest::addColumn<bool>("refused");

        QTest::newRow("the target of a link that was opened") << "link.txt"
                                                              << "deck.txt" << true;
        // The folder sub must exist for this path to lead anywhere, which is why the test creates
        // it.
        QTest::newRow("through a folder and back") << "deck.txt"
                                                   << "sub/../deck.txt" << true;
        // Both files exist here, so two names that differ only in case are two files and the
        // chosen one opens. This needs a file system that tells case apart.
        QTest::newRow("A.txt beside a.txt") << "a.txt"
                                            << "A.txt" << false;
    }

    void theShownDeckIsKnownByItsFile()
    {
        QFETCH(QString, deck);
        QFETCH(QString, chosen);
        QFETCH(bool, refused);
        for (const char *name : {"deck.txt", "a.txt", "A.txt"})
            WriteFile(QString::fromUtf8(name), "item\n");
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        // The link has to be there before the card is shown, because one row opens the deck
        // through it.
        QVERIFY(QFile::link(Path("deck.txt"), Path("link.txt")));
        ShowCard(Path(deck), QStringLiteral("vi"));
        m_platform->queueOpenFile(Path(chosen));
        // A refusal asks for a message box, an accepted file for a process, never both; the counts
        // below check the same split.
        if (refused)
            m_platform->queueMessageAnswer(MessageAnswer::Ok);
        else
            m_platform->queueStartProcess(true);
        m_platform->clearCalls();

        Button(Id::EditFile)->click();

        const QList<FakePlatform::Call> boxes = m_platform->callsOf(Kind::MessageBox);
        QCOMPARE(boxes.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(boxes.at(0).text, res::LoadString(res::StringId::IsShownDeck));
        QCOMPARE(m_platform->callsOf(Kind::StartProcess).size(), refused ? 0 : 1);
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
    }

    void helpContentsOpensTheHelpBesideTheProgram()
    {
        ShowCard(QStringLiteral("deck.txt"), QStringLiteral("vi"));
        m_platform->clearCalls();
        QTest::mouseClick(Button(Id::HelpContents), Qt::LeftButton);

        const QList<FakePlatform::Call> help = m_platform->callsOf(Kind::Help);
        QCOMPARE(help.size(), 1);
        // The expected path lies in the test folder and uses the platform's own separators.
        QCOMPARE(help.at(0).text, QDir::toNativeSeparators(Path(QStringLiteral("ankifuda.HLP"))));
        QCOMPARE(help.at(0).helpCommand, HelpCommand::Contents);
        // Counts calls of every kind, so opening the help must do nothing else on the platform.
        QCOMPARE(m_platform->calls().size(), 1);
    }
};

QTEST_MAIN(CardEditFileTest)
#include "CardEditFileTest.moc"
