// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakePlatform.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <memory>

using Kind = FakePlatform::Kind;

class FakePlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersComeFromTheQueueOfTheirKindInOrder();
    void unscriptedCallsGetTheSafeAnswer_data();
    void unscriptedCallsGetTheSafeAnswer();
    void messageBoxesRecordTextStyleAndOwner();
    void fileDialogsRecordTheRequest();
    void helpAndQuitNeedNoAnswer();
    void modalScriptsWorkOnTheDialogWithoutShowingIt();
    void programPathAndClockAreSettable();
    void randomNumbersFollowTheirSeed();
    void timersTickWhenTheTestSaysSoUntilDestroyed();
};

void FakePlatformTest::answersComeFromTheQueueOfTheirKindInOrder()
{
    FakePlatform fake;
    // The answers are queued in another order than the calls below are made: OpenDocument is
    // called first but queued eighth. One queue shared by all kinds would fail here.
    fake.queueMessageAnswer(MessageAnswer::Yes);
    fake.queueMessageAnswer(MessageAnswer::No);
    fake.queueStartProcess(true);
    fake.queueOpenFile(QStringLiteral("/decks/a.txt"));
    // An empty optional is an answer too, that of a cancelled dialog. It takes its turn in the
    // queue, and the call that gets it counts as scripted.
    fake.queueOpenFile(std::nullopt);
    fake.queueSaveFile(QStringLiteral("/home/a/revlog.csv"));
    fake.queueRemoveFile(true);
    fake.queueOpenDocument(true);
    fake.queueOpenWebAddress(true);

    // A StartProcess answer is not taken by OpenDocument, nor the other way.
    QCOMPARE(fake.OpenDocument(QStringLiteral("deck.txt")), true);
    QCOMPARE(fake.MessageBox(nullptr, QStringLiteral("one"), MessageStyle::YesNo()),
             MessageAnswer::Yes);
    QCOMPARE(fake.OpenFile(nullptr, {}), std::optional<QString>(QStringLiteral("/decks/a.txt")));
    QCOMPARE(fake.MessageBox(nullptr, QStringLiteral("two"), MessageStyle::YesNo()),
             MessageAnswer::No);
    QCOMPARE(fake.OpenFile(nullptr, {}), std::nullopt);
    QCOMPARE(fake.SaveFile(nullptr, {}),
             std::optional<QString>(QStringLiteral("/home/a/revlog.csv")));
    QCOMPARE(fake.StartProcess(QStringLiteral("editor"), {}), true);
    QCOMPARE(fake.RemoveFile(QStringLiteral("old.txt")).removed, true);
    QCOMPARE(fake.OpenWebAddress(QUrl(QStringLiteral("https://example.org/"))), true);

    QVERIFY(fake.unscriptedCalls().isEmpty());
    // Nine answers were queued and nine calls made, so none may be left over.
    QCOMPARE(fake.pendingAnswers(), 0);
    const QList<Kind> order{Kind::OpenDocument, Kind::MessageBox, Kind::OpenFile,
                            Kind::MessageBox,   Kind::OpenFile,   Kind::SaveFile,
                            Kind::StartProcess, Kind::RemoveFile, Kind::OpenWebAddress};
    // The sizes are compared first, so that the index in the loop stays within both lists.
    QCOMPARE(fake.calls().size(), order.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        QCOMPARE(fake.calls().at(i).kind, order.at(i));

    // Once a queue is used up, the next call of its kind is unscripted.
    QCOMPARE(fake.StartProcess(QStringLiteral("editor"), {}), false);
    QCOMPARE(fake.unscriptedCalls().size(), 1);
    QCOMPARE(fake.unscriptedCalls().first().kind, Kind::StartProcess);

    // Empties both lists, the calls and the unscripted ones among them.
    fake.clearCalls();
    QVERIFY(fake.calls().isEmpty());
    QVERIFY(fake.unscriptedCalls().isEmpty());
}

void FakePlatformTest::unscriptedCallsGetTheSafeAnswer_data()
{
    QTest::addColumn<Kind>("kind");
    // Only the message boxes use this column; the other rows fill it with Ok.
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("expected"); // the answer, as an int of its type

    const auto answer = [](MessageAnswer a) { return static_cast<int>(a); };
    // The fallback of a box is Cancel where it has that button, otherwise No, and Ok only where
    // there is nothing else.
    QTest::newRow("ok box") << Kind::MessageBox << MessageButtons::Ok << answer(MessageAnswer::Ok);
    QTest::newRow("ok-cancel box")
        << Kind::MessageBox << MessageButtons::OkCancel << answer(MessageAnswer::Cancel);
    QTest::newRow("yes-no box") << Kind::MessageBox << MessageButtons::YesNo
                                << answer(MessageAnswer::No);
    QTest::newRow("yes-no-cancel box")
        << Kind::MessageBox << MessageButtons::YesNoCancel << answer(MessageAnswer::Cancel);
    // From here on, 0 stands for an empty optional, for false or for a null timer, as the switch
    // in the test turns them into numbers.
    QTest::newRow("open file: cancelled") << Kind::OpenFile << MessageButtons::Ok << 0;
    QTest::newRow("save file: cancelled") << Kind::SaveFile << MessageButtons::Ok << 0;
    QTest::newRow("choose folder: cancelled") << Kind::ChooseFolder << MessageButtons::Ok << 0;
    QTest::newRow("start process: failed") << Kind::StartProcess << MessageButtons::Ok << 0;
    QTest::newRow("open document: failed") << Kind::OpenDocument << MessageButtons::Ok << 0;
    QTest::newRow("open address: failed") << Kind::OpenWebAddress << MessageButtons::Ok << 0;
    QTest::newRow("remove file: failed") << Kind::RemoveFile << MessageButtons::Ok << 0;
    QTest::newRow("modal dialog: rejected")
        << Kind::RunModal << MessageButtons::Ok << int(QDialog::Rejected);
    QTest::newRow("timer: not started") << Kind::StartTimer << MessageButtons::Ok << 0;
}

void FakePlatformTest::unscriptedCallsGetTheSafeAnswer()
{
    QFETCH(Kind, kind);
    QFETCH(MessageButtons, buttons);
    QFETCH(int, expected);

    FakePlatform fake;
    QDialog dialog;
    int got = -1;
    // Turns the result of each kind into an int that fits the expected column. There is no
    // default, so a compiler can warn when a new Kind is not handled here.
    switch (kind) {
    case Kind::MessageBox:
        got = static_cast<int>(
            fake.MessageBox(nullptr, QStringLiteral("?"), {buttons, MessageIcon::Exclamation, {}}));
        break;
    case Kind::OpenFile:
        got = fake.OpenFile(nullptr, {}).has_value() ? 1 : 0;
        break;
    case Kind::SaveFile:
        got = fake.SaveFile(nullptr, {}).has_value() ? 1 : 0;
        break;
    case Kind::ChooseFolder:
        got = fake.ChooseFolder(nullptr, {}, {}).has_value() ? 1 : 0;
        break;
    case Kind::StartProcess:
        got = fake.StartProcess(QStringLiteral("editor"), {}) ? 1 : 0;
        break;
    case Kind::OpenDocument:
        got = fake.OpenDocument(QStringLiteral("deck.txt")) ? 1 : 0;
        break;
    case Kind::OpenWebAddress:
        got = fake.OpenWebAddress(QUrl(QStringLiteral("https://example.org/"))) ? 1 : 0;
        break;
    case Kind::RemoveFile:
        got = fake.RemoveFile(QStringLiteral("deck.txt")).removed ? 1 : 0;
        break;
    case Kind::RunModal:
        got = fake.RunModal(dialog);
        // The fallback must not open the dialog, which would wait for a user.
        QVERIFY(!dialog.isVisible());
        break;
    case Kind::StartTimer:
        got = fake.StartTimer(std::chrono::seconds(1), [] {}) ? 1 : 0;
        // A timer that was not started must not be listed as running either.
        QVERIFY(fake.runningTimerPeriods().isEmpty());
        break;
    // No row of the table uses these kinds. QFAIL returns from the test, so the checks below are
    // not reached with got still at -1.
    case Kind::Help:
    case Kind::PlaySound:
    case Kind::StopSound:
    case Kind::PostQuit:
        QFAIL("no answer to script");
    }
    QCOMPARE(got, expected);
    // An unscripted call is recorded in both lists, once in each.
    QCOMPARE(fake.calls().size(), 1);
    QCOMPARE(fake.unscriptedCalls().size(), 1);
    QCOMPARE(fake.unscriptedCalls().first().kind, kind);
}

void FakePlatformTest::messageBoxesRecordTextStyleAndOwner()
{
    FakePlatform fake;
    // Held by a unique_ptr so that the window can be destroyed in the middle of the test.
    auto owner = std::make_unique<QWidget>();
    const MessageStyle style{MessageButtons::YesNo, MessageIcon::Stop, MessageAnswer::No};
    fake.queueMessageAnswer(MessageAnswer::Yes);
    fake.MessageBox(owner.get(), QStringLiteral("削除しますか。"), style);

    // value(0) gives a default Call if nothing was recorded, so the comparisons below fail instead
    // of reading past the end of the list.
    const FakePlatform::Call call = fake.callsOf(Kind::MessageBox).value(0);
    QCOMPARE(call.text, QStringLiteral("削除しますか。"));
    QCOMPARE(call.style, style);
    QCOMPARE(call.owner.data(), owner.get());
    // The record outlives the window without pointing at freed memory.
    owner.reset();
    QVERIFY(fake.calls().first().owner.isNull());
}

void FakePlatformTest::fileDialogsRecordTheRequest()
{
    FakePlatform fake;
    OpenFileRequest request;
    request.title = QStringLiteral("アンキフダ用ファイル");
    request.filters = {{QStringLiteral("テキストファイル (*.TXT,*.HPS)"),
                        {QStringLiteral("*.txt"), QStringLiteral("*.hps")}},
                       {QStringLiteral("すべてのファイル (*.*)"), {QStringLiteral("*.*")}}};
    request.selectedFilter = 1;
    // The result does not matter here; the queued answer only makes the call a scripted one.
    fake.queueOpenFile(std::nullopt);
    fake.OpenFile(nullptr, request);
    // Compares the whole request at once, filters and selected filter included.
    QCOMPARE(fake.callsOf(Kind::OpenFile).value(0).request, request);

    SaveFileRequest save;
    save.title = QStringLiteral("復習の記録の書き出し");
    save.filters = {{QStringLiteral("CSV ファイル (*.csv)"), {QStringLiteral("*.csv")}}};
    save.initialFile = QStringLiteral("/home/a/revlog.csv");
    save.defaultSuffix = QStringLiteral("csv");
    QWidget owner;
    fake.queueSaveFile(std::nullopt);
    fake.SaveFile(&owner, save);
    QCOMPARE(fake.callsOf(Kind::SaveFile).value(0).saveRequest, save);
    // The owner is kept in the same record as the request.
    QCOMPARE(fake.callsOf(Kind::SaveFile).value(0).owner.data(), &owner);
}

// Help succeeds without a queued answer until setHelpAvailable(false), and PostQuit only leaves
// its code behind.
void FakePlatformTest::helpAndQuitNeedNoAnswer()
{
    FakePlatform fake;
    QWidget owner;
    // The optional tells a program that has not quit from one that quit with code 0, as checked
    // below.
    QCOMPARE(fake.quitCode(), std::nullopt);
    QVERIFY(fake.Help(&owner, QStringLiteral("/opt/ankifuda/ankifuda.HLP"), HelpCommand::Context,
                      3000));
    QVERIFY(fake.Help(nullptr, QStringLiteral("/opt/ankifuda/ankifuda.HLP"), HelpCommand::Quit));
    fake.PostQuit(0);

    QVERIFY(fake.unscriptedCalls().isEmpty());
    // Picks out the calls of one kind in the order they were made, so PostQuit is not among them.
    const QList<FakePlatform::Call> help = fake.callsOf(Kind::Help);
    QCOMPARE(help.size(), 2);
    QCOMPARE(help.at(0).owner.data(), &owner);
    QCOMPARE(help.at(0).text, QStringLiteral("/opt/ankifuda/ankifuda.HLP"));
    QCOMPARE(help.at(0).helpCommand, HelpCommand::Context);
    QCOMPARE(help.at(0).number, 3000);
    QCOMPARE(help.at(1).helpCommand, HelpCommand::Quit);
    QCOMPARE(fake.quitCode(), std::optional<int>(0));

    // A help that cannot be shown fails, and is still recorded; quitting it
    // never fails.
    fake.setHelpAvailable(false);
    QVERIFY(!fake.Help(nullptr, QStringLiteral("/missing.HLP"), HelpCommand::Contents));
    QVERIFY(fake.Help(nullptr, QStringLiteral("/missing.HLP"), HelpCommand::Quit));
    // Two calls from before and two from after the help became unavailable, the failed one
    // included.
    QCOMPARE(fake.callsOf(Kind::Help).size(), 4);
    QVERIFY(fake.unscriptedCalls().isEmpty());
}

void FakePlatformTest::modalScriptsWorkOnTheDialogWithoutShowingIt()
{
    FakePlatform fake;
    QDialog dialog;
    // The object name and the window title are set before RunModal because the record takes its
    // text and title from them.
    dialog.setObjectName(QStringLiteral("194"));
    dialog.setWindowTitle(QStringLiteral("項目番号指定"));
    auto *edit = new QLineEdit(&dialog);
    // The script stands in for the user: it gets the dialog given to RunModal, fills in the field
    // and closes it. After accept(), result() is Accepted, which becomes the answer. The pointer
    // to the field stays valid since the dialog owns it.
    fake.queueRunModal([edit](QDialog &d) {
        edit->setText(QStringLiteral("7"));
        d.accept();
        return d.result();
    });
    // A plain result can be queued in place of a script; the dialog is then left as it is.
    fake.queueRunModal(QDialog::Rejected);

    QCOMPARE(fake.RunModal(dialog), int(QDialog::Accepted));
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fake.RunModal(dialog), int(QDialog::Rejected));

    const FakePlatform::Call call = fake.callsOf(Kind::RunModal).value(0);
    QCOMPARE(call.text, QStringLiteral("194"));
    QCOMPARE(call.title, QStringLiteral("項目番号指定"));
    QVERIFY(fake.unscriptedCalls().isEmpty());
}

void FakePlatformTest::programPathAndClockAreSettable()
{
    FakePlatform fake;
    // The path and the time start at fixed values, so a test does not depend on the machine or the
    // day it runs on.
    QCOMPARE(fake.ProgramFilePath(), QStringLiteral("/opt/ankifuda/ankifuda"));
    QCOMPARE(fake.Now(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));

    const QDateTime now(QDate(1998, 5, 12), QTime(23, 59, 58));
    fake.setNow(now);
    fake.setProgramFilePath(QStringLiteral("/home/a/bin/ankifuda"));
    QCOMPARE(fake.Now(), now);
    QCOMPARE(fake.ProgramFilePath(), QStringLiteral("/home/a/bin/ankifuda"));
    // Reading or setting the path and the clock is not recorded as a call.
    QVERIFY(fake.calls().isEmpty());
}

void FakePlatformTest::randomNumbersFollowTheirSeed()
{
    const auto draw = [](FakePlatform &fake) {
        QList<quint32> numbers;
        for (int i = 0; i < 4; ++i)
            numbers.append(fake.Random());
        return numbers;
    };
    FakePlatform first;
    FakePlatform second;
    const QList<quint32> drawn = draw(first);
    // Two new fakes start from the same seed and so draw the same four numbers.
    QCOMPARE(draw(second), drawn);
    // Guards against a generator that returns one constant, which would pass the comparison above.
    QVERIFY(drawn.at(0) != drawn.at(1));
    second.setRandomSeed(7);
    const QList<quint32> seven = draw(second);
    QVERIFY(seven != drawn);
    // Both fakes have drawn numbers before they get the seed 7; from there on they give the same
    // row again.
    first.setRandomSeed(7);
    QCOMPARE(draw(first), seven);
}

void FakePlatformTest::timersTickWhenTheTestSaysSoUntilDestroyed()
{
    FakePlatform fake;
    // Two timers are started below, and without a queued true StartTimer would return null.
    fake.queueStartTimer(true);
    fake.queueStartTimer(true);
    QStringList ticks;
    // The caller owns the timer through the returned pointer, and destroying it stops the ticks.
    auto first = fake.StartTimer(std::chrono::seconds(3),
                                 [&ticks] { ticks.append(QStringLiteral("first")); });
    std::unique_ptr<RepeatingTimer> second;
    second = fake.StartTimer(std::chrono::milliseconds(500), [&] {
        ticks.append(QStringLiteral("second"));
        first.reset(); // a tick may stop another timer: it ticks no more
    });
    QVERIFY(first && second);
    // The record holds the period in milliseconds, so three seconds become 3000.
    QCOMPARE(fake.callsOf(Kind::StartTimer).front().number, 3000);
    QCOMPARE(fake.runningTimerPeriods(), (QList<int>{3000, 500}));

    // A round ticks the running timers once, in the order they were started and whatever their
    // periods. In round one first ticks, then second, which destroys first; in round two only
    // second is left. That makes three ticks.
    fake.tickTimers(2);
    QCOMPARE(ticks, (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                 QStringLiteral("second")}));
    QCOMPARE(fake.runningTimerPeriods(), QList<int>{500});

    // With no timer left, another round adds nothing and the count stays at 3.
    second.reset();
    fake.tickTimers();
    QCOMPARE(ticks.size(), 3);
    QVERIFY(fake.runningTimerPeriods().isEmpty());
    QVERIFY(fake.unscriptedCalls().isEmpty());
}

QTEST_MAIN(FakePlatformTest)
#include "FakePlatformTest.moc"
