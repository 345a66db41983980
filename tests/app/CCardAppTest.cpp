// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CCardApp.h"
#include "app/InstanceLock.h"
#include "app/SingleInstanceGuard.h"
#include "platform/FakePlatform.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "ui/CCardDlg.h"

#include "support/LaterStart.h"
#include "support/TemporaryStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

using Kind = FakePlatform::Kind;
using Start = SingleInstanceGuard::Start;

// Generous: a start of the probe under the sanitizers on a busy machine is slow.
constexpr int WaitMs = 60000;

// The help file expected for the program path that WhileRunning sets: the same folder and base
// name, with the ending .HLP.
const QString HelpFile = QStringLiteral("/opt/cards/ankifuda.HLP");

// The platform calls of one command, one line each: what a learner would see
// happen.
QStringList Described(const QList<FakePlatform::Call> &calls)
{
    QStringList lines;
    for (const FakePlatform::Call &call : calls) {
        switch (call.kind) {
        case Kind::MessageBox:
            // Only the stop icon is spelled out, as " (stop)"; Box builds the expected line in the
            // same form.
            lines.append(
                QStringLiteral("box ") + call.text +
                (call.style == MessageStyle::IconStop() ? QStringLiteral(" (stop)") : QString()));
            break;
        case Kind::StartProcess:
            // A bar parts the program from its arguments, so a start without any ends in one:
            // "start vi|" against "start gedit|-s".
            lines.append(QStringLiteral("start ") + call.text + QLatin1Char('|') +
                         call.arguments.join(QLatin1Char('|')));
            break;
        case Kind::OpenWebAddress:
            lines.append(QStringLiteral("web ") + call.text);
            break;
        case Kind::Help:
            lines.append(QStringLiteral("help ") + call.text + QLatin1Char(' ') +
                         (call.helpCommand == HelpCommand::Contents
                              ? QStringLiteral("contents")
                              : QString::number(call.number)));
            break;
        default:
            // A kind without wording of its own still leaves a line, so an unexpected call makes
            // the comparison fail and does not go unseen.
            lines.append(QStringLiteral("other"));
            break;
        }
    }
    return lines;
}

// The expected counterpart of a message line from Described. The text is looked up by id, so it
// follows the language in force; style is appended as given and needs its own leading space.
QString Box(int id, const char *style = "")
{
    return QStringLiteral("box ") + res::LoadString(id) + QString::fromUtf8(style);
}

} // namespace

// The start-up sequence, on the scripted platform and a settings store in a
// temporary folder. Each test has its own single-instance key, so a guard of
// one test never answers another.
class CCardAppTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryStore> m_store;
    // A later start meets the running copy only when both this folder and m_key are the same,
    // since the path of the lock file is made from the two.
    std::unique_ptr<QTemporaryDir> m_guardDir;
    // The current folder during a test, and the place where the decks are written.
    std::unique_ptr<QTemporaryDir> m_workDir;
    QString m_key;

    void WriteDeck(const QString &name, const QByteArray &content)
    {
        QFile deck(m_workDir->filePath(name));
        // A failing QVERIFY returns from this helper only: the calling test is marked as failed
        // but runs on.
        QVERIFY(deck.open(QIODevice::WriteOnly) && deck.write(content) == content.size());
    }

private Q_SLOTS:
    // QTest calls this before each test function and each of its data rows, so even two rows of
    // one test share no store, folder or key.
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        m_guardDir = std::make_unique<QTemporaryDir>();
        m_workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid() && m_guardDir->isValid() && m_workDir->isValid());
        // No deck in the current folder: the window opens in its missing-deck state.
        QVERIFY(QDir::setCurrent(m_workDir->path()));
        // The program's own language, whatever the machine running the tests speaks.
        qunsetenv("LC_ALL");
        // LC_ALL and LC_MESSAGES take precedence over LANG, so both must go before LANG can
        // decide. anEnglishDesktopGetsEnglish relies on this when it changes LANG alone.
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "C.UTF-8");
        m_key = QStringLiteral("cardapp-test-") + QUuid::createUuid().toString(QUuid::Id128);
        // "vi" differs from the default "notepad.exe", so a test can tell whether the store was
        // read.
        QVERIFY(m_store->write("[Option]\nEditor=vi\n"));
    }

    // The next init replaces m_workDir and so deletes its folder; the process must have left it by
    // then.
    void cleanup() { QVERIFY(QDir::setCurrent(QDir::tempPath())); }

    // Runs the program on platform until its window is up, runs inside(card),
    // then quits; answers what the platform was asked meanwhile.
    QStringList WhileRunning(FakePlatform &platform, const std::function<void(CCardDlg &)> &inside)
    {
        // This function stands among the slots, but QTest does not run it as a test because it
        // takes parameters.
        platform.setProgramFilePath(QStringLiteral("/opt/cards/ankifuda"));
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QList<FakePlatform::Call> calls;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            // Drops the calls made while the window came up, so the list holds only what inside
            // causes.
            platform.clearCalls();
            inside(static_cast<CCardDlg &>(dialog));
            // Copied before reject(), so that anything the exit sequence asks of the platform
            // stays out of the answer.
            calls = platform.calls();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();
        return Described(calls);
    }

    void secondStartWakesTheFirstAndTouchesNothing()
    {
        // The running copy: another process, which says what it was asked.
        QProcess running;
        running.start(QStringLiteral(SINGLE_INSTANCE_PROBE), {m_guardDir->path(), m_key});
        // The first line shows that the probe has the place. Without this wait the guard below
        // could get there before it and become the first copy itself.
        QVERIFY(running.waitForReadyRead(WaitMs));
        QCOMPARE(running.readLine().trimmed(), QByteArray("first"));

        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        // InitInstance answers false after a normal run as well, as in
        // firstStartRunsTheWindowUntilItCloses, so this alone does not prove the hand-over; the
        // checks below do.
        QCOMPARE(app.InitInstance(), false);

        QVERIFY(running.waitForFinished(WaitMs));
        // readLine already took "first", so once the probe has ended only its report of being
        // woken is left.
        QCOMPARE(running.readAll().trimmed(), QByteArray("activated"));
        QVERIFY(platform.calls().isEmpty());
        QVERIFY(app.helpFile().isEmpty());
        // Editor was not read (the store says "vi"), and nothing was written.
        QCOMPARE(app.settings().Editor, QStringLiteral("notepad.exe"));
        QCOMPARE(m_store->read(), QByteArray("[Option]\nEditor=vi\n"));
    }

    // A copy that holds the lock but does not answer (it may hang) is not
    // run beside: the start says so and ends with an error, touching
    // nothing.
    void aStartWhoseRunningCopyDoesNotAnswerSaysSoAndEnds()
    {
        InstanceLock silent(SingleInstanceGuard::LockFilePath(m_guardDir->path(), m_key));
        // Holding the lock without listening for later starts plays the hung copy: the guard finds
        // the place taken and gets no answer.
        QCOMPARE(silent.TryLock(), InstanceLock::Result::Taken);

        FakePlatform platform;
        platform.queueMessageAnswer(MessageAnswer::Ok);
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        // The answer never comes, so the start waits out the whole of this limit; a short one
        // keeps the test quick.
        guard.SetAnswerTimeout(std::chrono::milliseconds(100));
        CCardApp app(platform, guard);
        QCOMPARE(app.InitInstance(m_workDir->filePath(QStringLiteral("words.txt"))), false);

        QCOMPARE(Described(platform.callsOf(Kind::MessageBox)),
                 QStringList{Box(res::StringId::RunningCopyDoesNotAnswer, " (stop)")});
        QCOMPARE(platform.quitCode(), std::optional<int>(CCardApp::NotAnsweredExitCode));
        // To a shell 0 means success, so the code for a start that failed must be another number.
        QVERIFY(CCardApp::NotAnsweredExitCode != 0);
        QVERIFY(platform.callsOf(Kind::RunModal).isEmpty());
        QCOMPARE(m_store->read(), QByteArray("[Option]\nEditor=vi\n"));
        // The silent copy keeps its place.
        InstanceLock next(SingleInstanceGuard::LockFilePath(m_guardDir->path(), m_key));
        QCOMPARE(next.TryLock(), InstanceLock::Result::HeldByAnother);
    }

    void firstStartRunsTheWindowUntilItCloses()
    {
        FakePlatform platform;
        platform.setProgramFilePath(QStringLiteral("/opt/cards/ankifuda"));
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        // InitInstance has not run yet, so the constructor alone must have set the names and the
        // icon.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZA zuv Ozorede"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Sazanka"));
        QVERIFY(!QApplication::windowIcon().isNull());

        QString editorWhileRunning;
        QString helpFileWhileRunning;
        bool cardWindow = false;
        platform.queueRunModal([&](QDialog &dialog) {
            // A failing QCOMPARE returns without a value, which a function answering an int cannot
            // do. The findings are therefore carried out in locals and compared after the run; the
            // other tests with a queued function do the same.
            editorWhileRunning = app.settings().Editor;
            helpFileWhileRunning = app.helpFile();
            cardWindow = qobject_cast<CCardDlg *>(&dialog) != nullptr;
            dialog.reject(); // Esc: the exit sequence
            return int(QDialog::Rejected);
        });

        QCOMPARE(app.InitInstance(), false);

        QCOMPARE(platform.callsOf(FakePlatform::Kind::RunModal).size(), 1);
        QVERIFY(cardWindow);
        QCOMPARE(editorWhileRunning, QStringLiteral("vi"));
        QCOMPARE(helpFileWhileRunning, QStringLiteral("/opt/cards/ankifuda.HLP"));
        // The exit sequence wrote to this store, under the application's names.
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        // The store held nothing but Editor, so this name is the program's default, written out at
        // the end.
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(),
                 QStringLiteral("define.txt"));
        QCOMPARE(stored.value(QStringLiteral("Option/Editor")).toString(), QStringLiteral("vi"));
    }

    void aSignalToEndStoresThePositionAndEndsCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT (Ctrl+C)") << SIGINT;
    }

    void aSignalToEndStoresThePositionAndEndsCleanly()
    {
        QFETCH(int, signal);
        // As a program in the foreground of a terminal has it.
        std::signal(signal, SIG_DFL);
        QFile deck(m_workDir->filePath(QStringLiteral("define.txt")));
        // Five items of three bytes each make the 15 bytes checked here, so item n starts at byte
        // 3 * (n - 1).
        QVERIFY(deck.open(QIODevice::WriteOnly) && deck.write("a\r\nb\r\nc\r\nd\r\ne\r\n") == 15);
        deck.close();
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        bool ended = false;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            // The window opens on item 1, so three steps lead to item 4, which starts at byte 3 *
            // 3 = 9, the position expected in the store.
            for (int step = 0; step < 3; ++step)
                card.OnNext();
            std::raise(signal);
            // The quit code is awaited with the event loop running, as the program may act on the
            // signal only there.
            ended = QTest::qWaitFor([&] { return platform.quitCode().has_value(); });
            // There is no reject() here, unlike in the other tests, so the position in the store
            // cannot come from closing the window with Esc.
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        QVERIFY(ended);
        QCOMPARE(platform.quitCode(), std::optional<int>(0));
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FilePos")).toInt(), 9); // item 4, "d"
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(),
                 QStringLiteral("define.txt"));
    }

    void aSignalIgnoredAtStartStaysIgnored_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("heard");
        QTest::newRow("SIGHUP under nohup") << SIGHUP << false;
        QTest::newRow("SIGINT in a script's background job") << SIGINT << false;
        QTest::newRow("SIGTERM") << SIGTERM << true;
    }

    // What the program was started with ignored is not its to hear, except
    // being asked to end.
    void aSignalIgnoredAtStartStaysIgnored()
    {
        QFETCH(int, signal);
        QFETCH(bool, heard);
        // Set before the app exists, because what the program finds at its start is what the test
        // is about.
        std::signal(signal, SIG_IGN);
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        // Filled by a sigaction call whose new action is null: that reads the handler in force
        // without changing it.
        struct sigaction whileRunning = {};
        platform.queueRunModal([&](QDialog &dialog) {
            ::sigaction(signal, nullptr, &whileRunning);
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();
        struct sigaction afterwards = {};
        ::sigaction(signal, nullptr, &afterwards);
        // Put back before the checks, since a failing check returns at once and would leave the
        // signal ignored for the tests that follow.
        std::signal(signal, SIG_DFL);

        // While the program runs, a heard signal has a handler in place of SIG_IGN, and an unheard
        // one still has SIG_IGN.
        QCOMPARE(whileRunning.sa_handler != SIG_IGN, heard);
        // The default action of these three signals ends the process without storing anything, so
        // it must not be in force in any row.
        QVERIFY(whileRunning.sa_handler != SIG_DFL);
        // Once InitInstance has returned, the handling found at the start is back, for SIGTERM
        // too, although app itself still exists.
        QVERIFY(afterwards.sa_handler == SIG_IGN);
    }

    void ctrlShiftCOpensTheConversionDialogOverTheWindow()
    {
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        QWidget *card = nullptr;
        platform.queueRunModal([&](QDialog &dialog) {
            card = &dialog;
            dialog.show();
            // Shortcuts work only in an active window. If activation does not come, no key is sent
            // and the count of modal runs below fails.
            if (QTest::qWaitForWindowActive(&dialog))
                QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            dialog.reject();
            return int(QDialog::Rejected);
        });
        QWidget *convertOwner = nullptr;
        // Queued second, so it serves the second modal run, which begins while the function for
        // the main window is still at work.
        platform.queueRunModal([&](QDialog &convert) { // the conversion dialog: "終了"
            convertOwner = convert.parentWidget();
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        const auto runs = platform.callsOf(FakePlatform::Kind::RunModal);
        // The first entry is the main window's own run, the second the dialog opened by the
        // shortcut.
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).text, QStringLiteral("CConvertDlg"));
        QCOMPARE(runs.at(1).title, QStringLiteral("ファイル相互変換－非公開版"));
        QVERIFY(card);
        QCOMPARE(convertOwner, card);
        QCOMPARE(CCardApp::ConvertFileShortcut.toString(), QStringLiteral("Ctrl+Shift+C"));
    }

    // A deck named on the command line opens from its first item in place of
    // the one the settings remember; StartUp stays 1 in the store.
    void aDeckFromTheCommandLineOpensFromItsFirstItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("checkFile");
        QTest::newRow("a deck") << QStringLiteral("words.txt") << true << false;
        // A check file opens like any deck, but its check button must stay off. With CK991231.txt
        // in aDeckHandedOverReplacesTheShownOne, both upper and lower case of the prefix and the
        // ending are covered.
        QTest::newRow("a check file") << QStringLiteral("ck990105.TXT") << true << true;
        QTest::newRow("a missing file") << QStringLiteral("missing.txt") << false << false;
    }

    void aDeckFromTheCommandLineOpensFromItsFirstItem()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QFETCH(bool, checkFile);
        WriteDeck(QStringLiteral("define.txt"), "a\r\nb\r\nc\r\n");
        WriteDeck(QStringLiteral("words.txt"), "x\r\ny\r\nz\r\n");
        WriteDeck(QStringLiteral("ck990105.TXT"), "x\r\ny\r\nz\r\n");
        // Byte 3 is the start of the second item in either deck, as "a\r\n" and "x\r\n" take three
        // bytes. If the stored position were carried over to words.txt, the window would show "y"
        // where "x" is expected.
        QVERIFY(m_store->write("[Option]\nStartUp=1\nFilePos=3\nFileName=define.txt\n"));
        const QString path = m_workDir->filePath(name);

        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QString shown;
        bool nextEnabled = false;
        bool checkEnabled = false;
        // Neither the stored value nor a likely one, so the check below fails if the function was
        // not run.
        int startUp = -1;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            shown = QString::fromStdString(card.Item().Raw);
            nextEnabled = card.Control(1000)->isEnabled();
            checkEnabled = card.Control(1021)->isEnabled();
            startUp = app.settings().StartUp;
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance(path);

        // The line end "\r\n" of the file arrives as "\n" in Raw. With the missing file there is
        // no item, and Raw is empty.
        QCOMPARE(shown, opens ? QStringLiteral("x\n") : QString());
        // The deck has three items and opens at the first, so there is a next one; without a deck
        // the button is off.
        QCOMPARE(nextEnabled, opens);
        QCOMPARE(checkEnabled, opens && !checkFile);
        QCOMPARE(startUp, 1); // the settings hold what is stored; only this run starts afresh
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        // The path is stored even when the file is missing: the row for missing.txt expects it as
        // well.
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(), path);
        QCOMPARE(stored.value(QStringLiteral("Option/StartUp")).toInt(), 1);
    }

    // A later start with a deck switches the running window to it, as the
    // change-deck command does, and brings it forward.
    void aDeckHandedOverReplacesTheShownOne()
    {
        WriteDeck(QStringLiteral("define.txt"), "a\r\nb\r\nc\r\n");
        WriteDeck(QStringLiteral("CK991231.txt"), "x\r\ny\r\n");
        const QString path = m_workDir->filePath(QStringLiteral("CK991231.txt"));
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        bool switched = false;
        // This flag and the next start with the value that fails, so they pass only if the buttons
        // were really looked at and found off.
        bool previousEnabled = true;
        bool checkEnabled = true;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            // Leaves the first item, so that there is a previous one. Finding that button off
            // after the switch shows that the new deck begins at its first item.
            card.OnNext();
            // If the hand-over fails, switched stays false and the test fails at once, without
            // waiting for a change that cannot come.
            if (LaterStart(m_key, m_guardDir->path(), path) != Start::HandedOver)
                return int(QDialog::Rejected);
            switched = QTest::qWaitFor([&] { return card.Item().Raw == "x\n"; });
            previousEnabled = card.Control(1004)->isEnabled();
            checkEnabled = card.Control(1021)->isEnabled();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        QVERIFY(switched);
        QVERIFY(!previousEnabled);
        QVERIFY(!checkEnabled);
        QCOMPARE(app.settings().FileName, path);
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(), path);
    }

    void aDeckHandedOverWaitsForOpenDialogs_data()
    {
        // Names the way the topmost window goes: "ends" calls done(), "destroyed" deletes it, and
        // the remaining value hides it.
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("progressOver");
        QTest::newRow("a dialog that ends") << QStringLiteral("ends") << false;
        QTest::newRow("a dialog destroyed") << QStringLiteral("destroyed") << false;
        QTest::newRow("a window only hidden") << QStringLiteral("hidden") << false;
        // As a conversion leaves its progress window when it ends: hidden,
        // and deleted later, with the conversion dialog still open.
        QTest::newRow("a progress window over a dialog") << QStringLiteral("hidden") << true;
    }

    // While a dialog is open over the window (and whatever stands over that
    // dialog), decks handed over wait until it closes, and then the last of
    // them is shown: the dialog may be working on the deck shown.
    void aDeckHandedOverWaitsForOpenDialogs()
    {
        QFETCH(QString, closing);
        QFETCH(bool, progressOver);
        WriteDeck(QStringLiteral("define.txt"), "a\r\nb\r\n");
        WriteDeck(QStringLiteral("other.txt"), "x\r\ny\r\n");
        WriteDeck(QStringLiteral("third.txt"), "z\r\n");
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        bool handedOver = false;
        bool keptWhileOpen = false;
        // Starts as true because only the row with a progress window sets it; the other rows must
        // pass the check unchanged.
        bool keptUnderTheDialog = true;
        bool switchedAfter = false;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            auto *open = new QDialog(&dialog);
            open->setWindowModality(Qt::WindowModal);
            open->show();
            // The topmost window, the first to be closed: the dialog, or the progress window where
            // there is one. A QPointer turns null when its widget is deleted, as happens in the
            // row "a dialog destroyed".
            QPointer<QWidget> top = open;
            if (progressOver) {
                auto *progress = new QProgressDialog(open);
                progress->setWindowModality(Qt::WindowModal);
                progress->show();
                top = progress;
            }
            // Two decks are handed over so that the end tells which one counted: other.txt would
            // show "x", third.txt shows "z". Both starts must count as handed over although
            // neither deck is shown yet.
            handedOver =
                LaterStart(m_key, m_guardDir->path(),
                           m_workDir->filePath(QStringLiteral("other.txt"))) == Start::HandedOver &&
                LaterStart(m_key, m_guardDir->path(),
                           m_workDir->filePath(QStringLiteral("third.txt"))) == Start::HandedOver;
            keptWhileOpen = card.Item().Raw == "a\n";

            if (closing == QLatin1String("ends"))
                qobject_cast<QDialog *>(top.data())->done(QDialog::Rejected);
            else if (closing == QLatin1String("destroyed"))
                delete top.data();
            else
                top->hide();
            if (progressOver) {
                top->deleteLater();
                // deleteLater takes effect only in the event loop. The wait lets the deletion
                // happen, and a switch that came too early would show in the next line.
                QTest::qWait(50);
                keptUnderTheDialog = card.Item().Raw == "a\n";
                // Now the last window over the card closes, and only after this may the deck
                // change.
                open->done(QDialog::Rejected);
            }
            switchedAfter = QTest::qWaitFor([&] { return card.Item().Raw == "z\n"; });
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        QVERIFY(handedOver);
        QVERIFY(keptWhileOpen);
        QVERIFY(keptUnderTheDialog);
        QVERIFY(switchedAfter);
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(),
                 m_workDir->filePath(QStringLiteral("third.txt")));
    }

    void qtTextsSpeakJapanese()
    {
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        // The program is never started here: creating the object is enough to give Qt's own texts
        // their language, which is Japanese under the C.UTF-8 that init sets.
        const CCardApp app(platform, guard);
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }

    void contextCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("editor"); // stored; empty: the line says "Editor="
        // Holds a value only in the rows that ask whether to open the home page; the other message
        // boxes are plain notices, for which no answer is queued.
        QTest::addColumn<std::optional<MessageAnswer>>("answer");
        QTest::addColumn<bool>("succeeds"); // the editor starts, the browser opens
        QTest::addColumn<QStringList>("happens");

        const QString home = QStringLiteral("web ") + CCardApp::HomePageAddress;
        // A cell must have exactly the type of its column, which a bare std::nullopt would not
        // have.
        const std::optional<MessageAnswer> none;
        // Gives the cell the type QStringList; a bare list in braces cannot follow the <<
        // operator.
        const auto lines = [](std::initializer_list<QString> all) { return QStringList(all); };
        QTest::newRow("start the editor")
            << 32773 << QByteArray("vi") << none << true << lines({QStringLiteral("start vi|")});
        QTest::newRow("start the editor with its options")
            << 32773 << QByteArray("gedit -s") << none << true
            << lines({QStringLiteral("start gedit|-s")});
        // An empty Editor is noticed before any start is tried, so the box is the only line.
        QTest::newRow("no editor set")
            << 32773 << QByteArray() << none << false << lines({Box(res::StringId::EditorNotSet)});
        // The start is tried and fails, so its line comes first and the box with the stop icon
        // after it.
        QTest::newRow("the editor does not start")
            << 32773 << QByteArray("no-such-editor") << none << false
            << lines({QStringLiteral("start no-such-editor|"),
                      Box(res::StringId::EditorNotStarted, " (stop)")});
        QTest::newRow("the buttons")
            << 32771 << QByteArray("vi") << none << false
            << lines({QStringLiteral("help ") + HelpFile + QStringLiteral(" 1000")});
        QTest::newRow("writing decks")
            << 32774 << QByteArray("vi") << none << false
            << lines({QStringLiteral("help ") + HelpFile + QStringLiteral(" 2000")});
        QTest::newRow("home page, no")
            << 32772 << QByteArray("vi") << std::optional(MessageAnswer::No) << false
            << lines({Box(res::StringId::AskInternetReady)});
        // The address is opened only after the question was answered with yes, which is why the
        // box stands before it and the row for "no" has no web line.
        QTest::newRow("home page, yes")
            << 32772 << QByteArray("vi") << std::optional(MessageAnswer::Yes) << true
            << lines({Box(res::StringId::AskInternetReady), home});
        QTest::newRow("home page, no browser")
            << 32772 << QByteArray("vi") << std::optional(MessageAnswer::Yes) << false
            << lines({Box(res::StringId::AskInternetReady), home,
                      Box(res::StringId::ShellFailed, " (stop)")});
    }

    void contextCommands()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, editor);
        QFETCH(std::optional<MessageAnswer>, answer);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, happens);

        QVERIFY(m_store->write("[Option]\nEditor=" + editor + "\n"));
        FakePlatform platform;
        if (answer)
            platform.queueMessageAnswer(*answer);
        // A result is queued only where the row leads to a start. With an empty Editor it would be
        // left over, and the check of pendingAnswers at the end would fail.
        if (command == 32773 && !editor.isEmpty())
            platform.queueStartProcess(succeeds);
        // An optional without a value compares unequal to Yes, so nothing is queued for rows
        // without an answer.
        if (command == 32772 && answer == MessageAnswer::Yes)
            platform.queueOpenWebAddress(succeeds);

        // The signal is emitted directly, so the test covers what the program does with a command
        // and not the menu it is chosen from.
        const QStringList happened = WhileRunning(
            platform, [command](CCardDlg &card) { Q_EMIT card.ContextCommand(command); });
        QCOMPARE(happened, happens);
        // An answer left over means that a question, a start or an opened address the row counts
        // on did not take place.
        QCOMPARE(platform.pendingAnswers(), 0);
    }

    void helpKeyOpensTheContents_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("helpAvailable");
        QTest::addColumn<QStringList>("happens");

        const QString contents = QStringLiteral("help ") + HelpFile + QStringLiteral(" contents");
        QTest::newRow("main window")
            << "card" << int(Qt::NoModifier) << true << QStringList{contents};
        QTest::newRow("a field of a dialog over it")
            << "dialog" << int(Qt::NoModifier) << true << QStringList{contents};
        // The keypad modifier tells where a key sits and not that another key is held, so this
        // still counts as a plain F1, unlike the rows with Shift, Ctrl or Alt.
        QTest::newRow("keypad F1")
            << "card" << int(Qt::KeypadModifier) << true << QStringList{contents};
        QTest::newRow("Shift+F1") << "card" << int(Qt::ShiftModifier) << true << QStringList();
        QTest::newRow("Ctrl+F1") << "dialog" << int(Qt::ControlModifier) << true << QStringList();
        QTest::newRow("Alt+F1") << "card" << int(Qt::AltModifier) << true << QStringList();
        // Help is asked for all the same, and the box follows because the platform reports that it
        // could not show it.
        QTest::newRow("help cannot be shown")
            << "card" << int(Qt::NoModifier) << false
            << QStringList{contents, Box(res::StringId::HelpFailed)};
    }

    void helpKeyOpensTheContents()
    {
        QFETCH(QString, where);
        QFETCH(int, modifiers);
        QFETCH(bool, helpAvailable);
        QFETCH(QStringList, happens);

        FakePlatform platform;
        platform.setHelpAvailable(helpAvailable);
        bool ownedByTheCard = false;
        const QStringList happened = WhileRunning(platform, [&](CCardDlg &card) {
            // Shown in each row, also where the key goes to the card itself. Being a local object,
            // it is gone before the window under it closes.
            QDialog dialog(&card);
            auto *field = new QLineEdit(&dialog);
            dialog.show();
            field->setFocus();
            QWidget *target =
                where == QLatin1String("card") ? static_cast<QWidget *>(&card) : field;
            QTest::keyClick(target, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
            // The owner is a pointer that the lines of Described leave out, so it is checked here,
            // while the call is still recorded.
            const QList<FakePlatform::Call> help = platform.callsOf(Kind::Help);
            ownedByTheCard = !help.isEmpty() && help.first().owner == &card;
        });
        QCOMPARE(happened, happens);
        // Help belongs to the card even when F1 was pressed in a field of the dialog. Rows that
        // expect nothing have no help call, so the flag must stay false there.
        QCOMPARE(ownedByTheCard, !happens.isEmpty());
    }

    void anEnglishDesktopGetsEnglish()
    {
        // Replaces what init set, and comes before the CCardApp because its constructor already
        // settles the language of Qt's texts, as qtTextsSpeakJapanese shows.
        qputenv("LANG", "en_GB.UTF-8");
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QString title;
        QString missing;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            title = dialog.windowTitle();
            // The current folder holds no deck, so this label carries the notice about the missing
            // file, a text from the program's own table.
            missing = qobject_cast<QLabel *>(static_cast<CCardDlg &>(dialog).Control(1001))->text();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::Cancel);
        const QString yes = box.button(QMessageBox::Yes)->text();
        // The language holds for the whole process. It is set back before the checks, since a
        // failing one returns at once and would leave English to the tests that follow.
        res::SetLanguage(res::Language::Japanese);

        QCOMPARE(title, QStringLiteral("Ankifuda"));
        QCOMPARE(missing, QStringLiteral("File not found. Choose the file to show."));
        QCOMPARE(yes, QStringLiteral("&Yes"));
    }

    void laterStartBringsTheWindowForward()
    {
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        // Starts with the value that fails, so only a hand-over that really took place clears it.
        bool secondWasFirst = true;
        bool otherWasActive = false;
        bool cameForward = false;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            // Takes the activation away from the card first; otherwise the card could count as
            // having come forward without doing anything.
            QWidget other;
            other.show();
            other.activateWindow();
            otherWasActive =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; });

            // No deck is named here, so the later start has nothing to show and the running window
            // only has to come forward.
            secondWasFirst = LaterStart(m_key, m_guardDir->path()) != Start::HandedOver;
            cameForward = QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; });
            dialog.reject();
            return int(QDialog::Rejected);
        });
        QCOMPARE(app.InitInstance(), false);
        QVERIFY(otherWasActive);
        QVERIFY(!secondWasFirst);
        QVERIFY(cameForward);
    }
};

QTEST_MAIN(CCardAppTest)
#include "CCardAppTest.moc"
