// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CDeleteFileDlg.h"
#include "platform/FakePlatform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/DeleteFileDialogTemplate.h"

#include "DialogControls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;
namespace Id = res::DeleteFileControl;

namespace {

// No test here creates this file. With nothing on disk to identify, the tests using it exercise
// the comparison of the path's text; the spelling tests further down use real files instead.
const QString ShownDeck = u"/home/learner/decks/Words.txt"_s;

} // namespace

// Drives the delete dialog against a scripted platform. A test queues the answers, types a path,
// presses a button, then compares the recorded messages and removal requests with what it expects.
// Because removals go to the platform too, their success or failure is scripted. cleanup() closes
// the loop by insisting that no call went unscripted and no answer went unused.
class DeleteFileDlgTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakePlatform> m_platform;
    // Declared after the platform it refers to, so that it is destroyed before it with the test
    // object.
    std::unique_ptr<CDeleteFileDlg> m_dialog;

    QStringList Messages() const
    {
        QStringList texts;
        for (const FakePlatform::Call &call : m_platform->callsOf(FakePlatform::Kind::MessageBox))
            texts.append(call.text);
        return texts;
    }

    // The paths the dialog asked to have removed, whether or not the scripted removal succeeded.
    // An empty list means that it never got as far as asking.
    QStringList Removed() const
    {
        QStringList paths;
        for (const FakePlatform::Call &call : m_platform->callsOf(FakePlatform::Kind::RemoveFile))
            paths.append(call.text);
        return paths;
    }

private Q_SLOTS:
    // Every test and data row gets a dialog for ShownDeck. A test about another deck builds its
    // own dialog on the same platform.
    void init()
    {
        m_platform = std::make_unique<FakePlatform>();
        m_dialog = std::make_unique<CDeleteFileDlg>(ShownDeck, *m_platform);
    }

    void cleanup()
    {
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
        QCOMPARE(m_platform->pendingAnswers(), 0);
    }

    void opensEmpty()
    {
        QCOMPARE(m_dialog->windowTitle(), u"ファイルの削除"_s);
        QVERIFY(TextOf(*m_dialog, Id::Path).isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("left"); // the field afterwards

        const QString isShown = res::LoadString(res::StringId::IsShownDeck);
        // An empty field is passed over in silence: no message and no removal.
        QTest::newRow("empty field") << QString() << QStringList() << QString();
        QTest::newRow("the shown deck") << ShownDeck << QStringList{isShown} << QString();
        // With no file to examine, the path's text is compared without regard to ASCII case, so
        // this counts as the shown deck.
        QTest::newRow("the shown deck in other ASCII case")
            << u"/HOME/Learner/DECKS/words.TXT"_s << QStringList{isShown} << QString();
    }

    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, left);
        // The silent row must not queue an answer, or cleanup() would find it unused.
        if (!messages.isEmpty())
            m_platform->queueMessageAnswer(MessageAnswer::Ok);
        Type(*m_dialog, Id::Path, typed);
        Click(*m_dialog, Id::Delete);

        QCOMPARE(Messages(), messages);
        QVERIFY(Removed().isEmpty());
        QCOMPARE(TextOf(*m_dialog, Id::Path), left);
        if (!messages.isEmpty())
            QCOMPARE(m_dialog->focusWidget(), ControlOf<QWidget>(*m_dialog, Id::Path));
        QCOMPARE(m_dialog->result(), 0); // "削除" never ends the dialog
    }

    void asksBeforeDeleting_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<std::optional<RemoveResult>>("removal"); // nothing: not asked
        QTest::addColumn<QString>("left");

        const QString other = u"/home/learner/decks/CK980512.TXT"_s;
        QTest::newRow("No keeps the text")
            << other << MessageAnswer::No << std::optional<RemoveResult>() << other;
        QTest::newRow("Yes deletes and empties the field")
            << other << MessageAnswer::Yes << std::optional<RemoveResult>({true, {}}) << QString();
        // The text differs by "./" and there is no file through which the two paths could be found
        // equal, so the dialog asks as for any other file.
        QTest::newRow("another spelling of a shown deck that is not there is not recognised")
            << u"/home/learner/decks/./Words.txt"_s << MessageAnswer::No
            << std::optional<RemoveResult>() << u"/home/learner/decks/./Words.txt"_s;
        QTest::newRow("a failed deletion keeps the text")
            << other << MessageAnswer::Yes
            << std::optional<RemoveResult>({false, u"ファイルが見つかりません。"_s}) << other;
    }

    void asksBeforeDeleting()
    {
        QFETCH(QString, typed);
        QFETCH(MessageAnswer, answer);
        QFETCH(std::optional<RemoveResult>, removal);
        QFETCH(QString, left);
        // Queued in the order the dialog needs them: the answer to the question, then the
        // removal's result, then the answer to the failure message.
        m_platform->queueMessageAnswer(answer);
        QStringList expected{res::LoadString(res::StringId::AskDeleteForever)};
        // An empty optional means that no removal may be requested. Nothing is queued for it, so a
        // removal after "No" would turn up as unscripted.
        if (removal) {
            m_platform->queueRemoveFile(removal->removed, removal->reason);
            if (!removal->removed) {
                m_platform->queueMessageAnswer(MessageAnswer::Ok);
                // A failure adds a second message after the question, naming the path as typed and
                // the platform's reason.
                expected.append(
                    res::LoadString(res::StringId::DeleteFailed).arg(typed, removal->reason));
            }
        }
        Type(*m_dialog, Id::Path, typed);
        Click(*m_dialog, Id::Delete);

        QCOMPARE(Messages(), expected);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).front().style,
                 MessageStyle::YesNo());
        // A failed removal is listed as well, since the request was made; only the "No" rows leave
        // the list empty.
        QCOMPARE(Removed(), removal ? QStringList{typed} : QStringList());
        QCOMPARE(TextOf(*m_dialog, Id::Path), left);
        QCOMPARE(m_dialog->result(), 0);
    }

    // The shown deck is the file, however its path is spelt: each spelling
    // is refused as the deck's own path is. A file of its own whose name
    // differs only in case is another file where the file system tells case
    // apart, and is offered for deletion.
    void everySpellingOfTheShownDeckIsRefused_data()
    {
        QTest::addColumn<QString>("shown"); // as the settings hold it; "@" = the folder
        QTest::addColumn<QString>("typed"); // the folder is also the current one
        QTest::addColumn<bool>("refused");

        QTest::newRow("through a folder and back") << "@/deck.txt"
                                                   << "@/sub/../deck.txt" << true;
        QTest::newRow("a doubled separator") << "@/deck.txt"
                                             << "@//deck.txt" << true;
        QTest::newRow("from the current folder") << "@/deck.txt"
                                                 << "./deck.txt" << true;
        QTest::newRow("a relative path") << "@/deck.txt"
                                         << "deck.txt" << true;
        QTest::newRow("a relative deck path, typed in full") << "deck.txt"
                                                             << "@/deck.txt" << true;
        QTest::newRow("the target of a link that was opened") << "@/link.txt"
                                                              << "@/deck.txt" << true;
        QTest::newRow("another hard link of the deck") << "@/deck.txt"
                                                       << "@/hard.txt" << true;
        // No DECK.txt exists, so there is no second file to protect and the comparison without
        // case decides. With a.txt and A.txt below, both files exist and their identity decides
        // instead.
        QTest::newRow("the deck's name in other case, no such file") << "@/deck.txt"
                                                                     << "@/DECK.txt" << true;
        QTest::newRow("A.txt beside a.txt") << "@/a.txt"
                                            << "@/A.txt" << false;
        // The pair is tried both ways round, so the result cannot hang on which of the two names
        // is the shown one.
        QTest::newRow("a.txt beside A.txt") << "@/A.txt"
                                            << "@/a.txt" << false;
        QTest::newRow("another file") << "@/deck.txt"
                                      << "@/other.txt" << false;
    }

    void everySpellingOfTheShownDeckIsRefused()
    {
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir folder(dir.path());
        for (const QString &name : {u"deck.txt"_s, u"a.txt"_s, u"A.txt"_s, u"other.txt"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The names are plain ASCII, so the count of characters equals the count of UTF-8
            // bytes written.
            QCOMPARE(file.write(name.toUtf8()), name.size());
        }
        // Needed for "@/sub/../deck.txt": the system resolves ".." only through a folder that
        // exists.
        QVERIFY(folder.mkdir(u"sub"_s));
        QVERIFY(QFile::link(folder.filePath(u"deck.txt"_s), folder.filePath(u"link.txt"_s)));
        QCOMPARE(::link(QFile::encodeName(folder.filePath(u"deck.txt"_s)).constData(),
                        QFile::encodeName(folder.filePath(u"hard.txt"_s)).constData()),
                 0);
        const QString current = QDir::currentPath();
        // The relative rows depend on this. "deck.txt" and "./deck.txt" reach the test's file only
        // while its folder is the current one.
        QVERIFY(QDir::setCurrent(dir.path()));
        // The current folder belongs to the whole process, and a failed check returns early, so a
        // guard puts it back. Being declared after dir, it runs before the temporary folder is
        // deleted.
        const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(current); });

        CDeleteFileDlg dialog(shown.replace(u'@', dir.path()), *m_platform);
        // Each row shows one message: a refusal to be acknowledged, or the question, which is
        // answered "No" so that no removal follows.
        m_platform->queueMessageAnswer(refused ? MessageAnswer::Ok : MessageAnswer::No);
        // replace() changes the string in place, so from here on typed holds the full path, and
        // the last check compares the field with that. Rows without "@" are typed as they stand.
        Type(dialog, Id::Path, typed.replace(u'@', dir.path()));
        Click(dialog, Id::Delete);

        const QString asked = refused ? res::LoadString(res::StringId::IsShownDeck)
                                      : res::LoadString(res::StringId::AskDeleteForever);
        QCOMPARE(Messages(), QStringList{asked});
        QVERIFY(Removed().isEmpty());
        // A refusal empties the field, while "No" leaves the path there to be corrected.
        QCOMPARE(TextOf(dialog, Id::Path), refused ? QString() : typed);
    }

    // The first tab stop, "選択", has the focus when the dialog opens, so
    // that Enter at once opens the file chooser rather than pressing "削除".
    void opensWithTheFocusOnBrowse()
    {
        m_dialog->show();
        // QApplication::focusWidget() is null until one of the program's windows is active, so the
        // test has to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(*m_dialog, Id::Browse));

        m_platform->queueOpenFile(u"/decks/CK980512.TXT"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // This is the check that tells the buttons apart. "削除" on an empty field says nothing, so
        // the absence of messages alone would not show which one Enter had pressed.
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::OpenFile).size(), 1);
        QVERIFY(Messages().isEmpty());
        QCOMPARE(TextOf(*m_dialog, Id::Path), u"/decks/CK980512.TXT"_s);
    }

    void theFailureMessageNamesTheFileAndTheReason()
    {
        // Checks the text resource by itself: it needs a place for the path and one for the
        // reason, or the dialog's message would lose one of them.
        const QString text = res::LoadString(res::StringId::DeleteFailed)
                                 .arg(u"/decks/old.txt"_s, u"アクセスが拒否されました"_s);
        QVERIFY(text.contains(u"/decks/old.txt"_s));
        QVERIFY(text.contains(u"アクセスが拒否されました"_s));
    }

    void browseFillsTheFieldOrEmptiesIt()
    {
        m_platform->queueOpenFile(u"/decks/CK980512.TXT"_s);
        Click(*m_dialog, Id::Browse);
        QCOMPARE(TextOf(*m_dialog, Id::Path), u"/decks/CK980512.TXT"_s);

        // The request is copied out of the list of calls, which is a snapshot and does not include
        // the later cancelled chooser.
        const OpenFileRequest request =
            m_platform->callsOf(FakePlatform::Kind::OpenFile).front().request;
        QCOMPARE(request.title, u"削除するファイル"_s);
        QCOMPARE(request.filters, (QList<FileFilter>{{u"アンキフダ (*.TXT,*.HPS,*.AKF)"_s,
                                                      {u"*.txt"_s, u"*.hps"_s, u"*.akf"_s}},
                                                     {u"すべてのファイル (*.*)"_s, {u"*.*"_s}}}));
        QCOMPARE(request.selectedFilter, 0);
        QVERIFY(request.hideReadOnly);

        // Cancelling the chooser empties this field even when it held a path, so no earlier choice
        // is left for "削除" to act on.
        m_platform->queueOpenFile(std::nullopt);
        Click(*m_dialog, Id::Browse);
        QVERIFY(TextOf(*m_dialog, Id::Path).isEmpty());
    }

    void closeEndsTheDialog()
    {
        Click(*m_dialog, Id::Close);
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(DeleteFileDlgTest)
#include "DeleteFileDlgTest.moc"
