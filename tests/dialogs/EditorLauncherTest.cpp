// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EditorLauncher.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Kind = FakePlatform::Kind;

// What the editor is started with, and what the user is told when it is not
// set or does not start.
class EditorLauncherTest : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run and is deleted with its contents when the test object
    // goes. It holds "My Editor/edit" from initTestCase on, and "bin/notepad.exe" once the row
    // that needs it has run.
    QTemporaryDir m_dir;

    // An editor program whose path holds a space, as the options' file
    // dialog would store it.
    QString EditorWithSpace() const { return m_dir.filePath(QStringLiteral("My Editor/edit")); }

private Q_SLOTS:
    // Qt Test runs this once, ahead of the first _data function. The row for an existing editor
    // depends on it: the program must be on disk before CommandLine is asked about its path.
    // Opening for writing creates an empty file, which is enough, as nothing here runs it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("My Editor")));
        QFile editor(EditorWithSpace());
        QVERIFY(editor.open(QIODevice::WriteOnly));
    }

    // Each row gives the setting and the file, then the program and argument list they must yield.
    // An empty file adds no argument, not an empty one, so the first row expects an empty list.
    void commandLine_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");

        const QString words = QStringLiteral("/home/learner/decks/words.txt");
        QTest::newRow("editor alone")
            << "notepad.exe" << QString() << "notepad.exe" << QStringList();
        QTest::newRow("editor and file")
            << "notepad.exe" << words << "notepad.exe" << QStringList{words};
        // Without quotes the setting splits at its spaces: the first word is the program, the
        // others come before the file in the order they were written.
        QTest::newRow("editor with its own options")
            << "gedit --new-window -s" << words << "gedit"
            << QStringList{QStringLiteral("--new-window"), QStringLiteral("-s"), words};
        // Quotes hold a path with a space together and are themselves dropped from the program
        // name. The option after the closing quote is still split off.
        QTest::newRow("quoted editor path")
            << "\"/opt/My Editor/edit\" -n" << words << "/opt/My Editor/edit"
            << QStringList{QStringLiteral("-n"), words};
        // Here there are no quotes, yet the space must not split the setting, because the whole
        // text names a file that exists. Splitting would leave a program ending in "/My" and a
        // stray argument "Editor/edit".
        QTest::newRow("an existing editor with a space in its path")
            << EditorWithSpace() << words << EditorWithSpace() << QStringList{words};
        // The arguments stay a list from here to the process, so the file must come through
        // character for character, with nothing quoted, escaped or split.
        QTest::newRow("the file is one argument, shell characters and all")
            << "vi"
            << "/tmp/$(touch x);echo `id` & *.txt"
            << "vi" << QStringList{QStringLiteral("/tmp/$(touch x);echo `id` & *.txt")};
        // U+3000 counts as white space in Qt, so splitting the file's name along with the setting
        // would cut this path in two.
        QTest::newRow("full-width space in the file")
            << "vi" << QStringLiteral("/home/学習\u3000帳/単語.txt") << "vi"
            << QStringList{QStringLiteral("/home/学習\u3000帳/単語.txt")};
        // A setting of spaces gives an empty program, while the file still lands in the arguments.
        // The program is therefore the part that tells whether there is something to start.
        QTest::newRow("blank editor names no program")
            << "   " << words << QString() << QStringList{words};
    }

    void commandLine()
    {
        QFETCH(QString, editor);
        QFETCH(QString, file);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);

        const EditorCommandLine command = EditorLauncher::CommandLine(editor, file);
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);
    }

    // The starts column is the answer scripted for the platform; started is what Start must return
    // for it. The style counts only in a row with a message, since without a box there is nothing
    // to compare it with.
    void startTellsWhatWentWrong_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("message"); // 0: none
        QTest::addColumn<MessageStyle>("style");

        QTest::newRow("started") << "vi" << true << true << 0 << MessageStyle::Ok();
        // The name itself is not looked up here. The failure comes from the false queued for
        // StartProcess.
        QTest::newRow("cannot start")
            << "no-such-editor" << false << false << int(res::StringId::EditorNotStarted)
            << MessageStyle::IconStop();
    }

    void startTellsWhatWentWrong()
    {
        QFETCH(QString, editor);
        QFETCH(bool, starts);
        QFETCH(bool, started);
        QFETCH(int, message);
        QFETCH(MessageStyle, style);

        FakePlatform platform;
        Settings settings;
        settings.Editor = editor;
        platform.queueStartProcess(starts);
        // The answer is queued only where a box is expected. A box shown after a successful start
        // would have no answer waiting and would be listed among the unscripted calls.
        if (message != 0)
            platform.queueMessageAnswer(MessageAnswer::Ok);
        QWidget owner;
        const EditorLauncher launcher(platform, settings);
        QCOMPARE(launcher.Start(&owner, QStringLiteral("/decks/a.txt")), started);

        const QList<FakePlatform::Call> process = platform.callsOf(Kind::StartProcess);
        QCOMPARE(process.size(), 1);
        // The program equals the whole setting because the editors in these rows are single words;
        // a setting with options would differ here.
        QCOMPARE(process.at(0).text, editor);
        QCOMPARE(process.at(0).arguments, QStringList{QStringLiteral("/decks/a.txt")});
        const QList<FakePlatform::Call> boxes = platform.callsOf(Kind::MessageBox);
        QCOMPARE(boxes.size(), message == 0 ? 0 : 1);
        if (message != 0) {
            QCOMPARE(boxes.at(0).text, res::LoadString(message));
            QCOMPARE(boxes.at(0).style, style);
            QCOMPARE(boxes.at(0).owner.data(), &owner);
        }
        QVERIFY(platform.unscriptedCalls().isEmpty());
    }

    // The default notepad.exe is a Windows program. Where none is found,
    // the file goes to the desktop's own program for it, and the setting
    // keeps its value; a notepad.exe that is found, and any other editor,
    // are started as ever.
    void theDefaultEditorFallsBackToTheDesktop_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("notepadFound"); // a notepad.exe on the PATH
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("document"); // handed to the desktop; empty: started
        QTest::addColumn<bool>("taken");       // the desktop or the process takes it

        const QString words = QStringLiteral("/decks/words.txt");
        QTest::newRow("no notepad.exe: the file goes to the desktop")
            << "notepad.exe" << false << words << words << true;
        // With no file given, the document comes from Settings::FileName, which the test sets to
        // this path.
        QTest::newRow("without a file, the shown deck goes")
            << "notepad.exe" << false << QString() << QStringLiteral("/decks/shown.txt") << true;
        // The default is recognised whatever its case.
        QTest::newRow("the default in capitals")
            << "NOTEPAD.EXE" << false << words << words << true;
        // A refusal by the desktop is final: no process is tried afterwards, and the user gets the
        // ShellFailed message.
        QTest::newRow("the desktop takes nothing")
            << "notepad.exe" << false << words << words << false;
        QTest::newRow("a notepad.exe that is found is started")
            << "notepad.exe" << true << words << QString() << true;
        // Only the default name is handed to the desktop. Another editor goes to StartProcess even
        // if it cannot be found, and its failure is reported as EditorNotStarted.
        QTest::newRow("another editor is started, found or not")
            << "no-such-editor" << false << words << QString() << false;
    }

    void theDefaultEditorFallsBackToTheDesktop()
    {
        QFETCH(QString, editor);
        QFETCH(bool, notepadFound);
        QFETCH(QString, file);
        QFETCH(QString, document);
        QFETCH(bool, taken);

        const QByteArray path = qgetenv("PATH");
        // PATH belongs to the whole process, so a changed value would reach the following rows.
        // The guard puts it back even when a failed QVERIFY or QCOMPARE returns early.
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
        if (notepadFound) {
            const QString bin = m_dir.filePath(QStringLiteral("bin"));
            QVERIFY(QDir().mkpath(bin));
            QFile notepad(bin + QStringLiteral("/notepad.exe"));
            QVERIFY(notepad.open(QIODevice::WriteOnly));
            // A search of PATH on Unix passes over files without execute permission. The file is
            // opened for writing first, because these permissions take the owner's write access
            // away.
            QVERIFY(notepad.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
            // The new directory goes in front, so its notepad.exe is met before one further along.
            // The colon is the separator of PATH on Unix.
            qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        }
        FakePlatform platform;
        Settings settings;
        settings.Editor = editor;
        settings.FileName = QStringLiteral("/decks/shown.txt");
        // Only the expected route gets an answer. If Start took the other one, that call would be
        // unscripted, and the two counts below would be swapped as well.
        if (document.isEmpty())
            platform.queueStartProcess(taken);
        else
            platform.queueOpenDocument(taken);
        if (!taken)
            platform.queueMessageAnswer(MessageAnswer::Ok);
        QWidget owner;
        const EditorLauncher launcher(platform, settings);

        QCOMPARE(launcher.Start(&owner, file), taken);

        const QList<FakePlatform::Call> documents = platform.callsOf(Kind::OpenDocument);
        const QList<FakePlatform::Call> process = platform.callsOf(Kind::StartProcess);
        QCOMPARE(documents.size(), document.isEmpty() ? 0 : 1);
        QCOMPARE(process.size(), document.isEmpty() ? 1 : 0);
        if (!document.isEmpty())
            QCOMPARE(documents.at(0).text, document);
        else
            QCOMPARE(process.at(0).text, editor);
        const QList<FakePlatform::Call> boxes = platform.callsOf(Kind::MessageBox);
        QCOMPARE(boxes.size(), taken ? 0 : 1);
        if (!taken) {
            QCOMPARE(boxes.at(0).text,
                     res::LoadString(document.isEmpty() ? res::StringId::EditorNotStarted
                                                        : res::StringId::ShellFailed));
            QCOMPARE(boxes.at(0).style, MessageStyle::IconStop());
        }
        QCOMPARE(settings.Editor, editor);
        QVERIFY(platform.unscriptedCalls().isEmpty());
    }

    // EditorIsSet both answers and tells the user: the default setting passes without a single
    // platform call, an empty one returns false and shows a box. No answer is queued for that box,
    // hence the one unscripted call at the end.
    void anEmptyEditorIsNotSet()
    {
        FakePlatform platform;
        Settings settings;
        const EditorLauncher launcher(platform, settings);
        QVERIFY(launcher.EditorIsSet(nullptr));
        QVERIFY(platform.calls().isEmpty());

        // Read when asked: a change in the options counts at once.
        settings.Editor.clear();
        QVERIFY(!launcher.EditorIsSet(nullptr));
        const QList<FakePlatform::Call> boxes = platform.callsOf(Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text, res::LoadString(res::StringId::EditorNotSet));
        QCOMPARE(boxes.at(0).style, MessageStyle::Ok());
        QCOMPARE(platform.unscriptedCalls().size(), 1); // the box, answered as closed
    }

    // The request is inspected without opening a dialog. selectedFilter is an index into the
    // filters, so 0 preselects the text files, and the patterns are lower case although the labels
    // show capitals.
    void theFileDialogOffersTextFilesFirst()
    {
        const OpenFileRequest request = EditorLauncher::EditFileRequest();
        QCOMPARE(request.title, QStringLiteral("編集するファイル"));
        QCOMPARE(request.filters.size(), 3);
        QCOMPARE(request.filters.at(0).label, QStringLiteral("テキストファイル (*.TXT,*.HPS)"));
        QCOMPARE(request.filters.at(0).patterns,
                 (QStringList{QStringLiteral("*.txt"), QStringLiteral("*.hps")}));
        QCOMPARE(request.filters.at(1).label, QStringLiteral("チェックファイル (CK*.TXT,CK*.HPS)"));
        QCOMPARE(request.filters.at(1).patterns,
                 (QStringList{QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}));
        QCOMPARE(request.filters.at(2).label, QStringLiteral("すべてのファイル (*.*)"));
        QCOMPARE(request.filters.at(2).patterns, QStringList{QStringLiteral("*.*")});
        QCOMPARE(request.selectedFilter, 0);
        QVERIFY(request.initialFile.isEmpty());
        QVERIFY(request.hideReadOnly);
    }
};

// QTEST_MAIN supplies the QApplication that the owner widgets need. The .moc file has to be
// included below it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(EditorLauncherTest)
#include "EditorLauncherTest.moc"
