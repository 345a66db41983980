// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QPaintEvent>
#include <QTimer>

namespace {

// Buttons that wait while the display runs by itself, on top of those a
// deck on its first item already disables.
const std::set<int> WhileAutomatic{Id::Previous, Id::Redisplay,  Id::First,     Id::Next,
                                   Id::EditDeck, Id::ChangeDeck, Id::GoToNumber};

// Pads with a zero to two characters, so 2 gives "02". The width matters to Masked(): two
// half-width digits fill exactly one full-width square.
QByteArray TwoDigits(int number)
{
    return QByteArray::number(number).rightJustified(2, '0');
}

// Six items: "item 1", "item 「02」" ... "item 「06」".
QByteArray SixItems()
{
    // Item 1 has no brackets, so its text is the same masked, revealed and as it is. The helpers
    // below treat it apart for that reason.
    QByteArray deck = "item 1\r\n";
    for (int i = 2; i <= 6; ++i)
        deck += "item " + Open + TwoDigits(i) + Close + "\r\n";
    return deck;
}

// The text the window shows for an item while its answer is hidden. From item 2 on the result is
// the same for each item, "item □", so a match proves that the answer is masked but not which item
// is shown; Number() tells that. The deck's "\r\n" comes out as "\n".
QString Masked(int item)
{
    return item == 1 ? QStringLiteral("item 1\n") : Sjis("item " + Square + "\n");
}
// The revealed text drops the brackets and keeps what was in them: item 2 gives "item 02".
QString Original(int item)
{
    return item == 1 ? QStringLiteral("item 1\n") : Sjis("item " + TwoDigits(item) + "\n");
}
// The text when the options ask for no masking: the brackets stay, so item 2 gives "item 「02」",
// which differs from both Masked(2) and Original(2).
QString AsItIs(int item)
{
    return item == 1 ? Original(1) : Sjis("item " + Open + TwoDigits(item) + Close + "\n");
}

// The scripted platform, ending the event loops that run when the program
// is asked to end, as the program's own platform does.
class EndingPlatform : public FakePlatform
{
public:
    // The base class still gets the code, so that the scripted platform's own handling stays in
    // force. exit() then makes a running exec() return; with no event loop running it does
    // nothing.
    void PostQuit(int code) override
    {
        FakePlatform::PostQuit(code);
        QCoreApplication::exit(code);
    }
};

// Records which display mode the window has each time it paints.
class PaintWatch : public QObject
{
public:
    // The card is watched, not owned. Qt drops the filter by itself when this object is destroyed,
    // so a watch may live on a test's stack.
    explicit PaintWatch(CCardDlg *card)
        : m_card(card)
    {
        card->installEventFilter(this);
    }
    // One entry for each paint, oldest first: 1 while the display runs, 0 while it is stopped. A
    // test clears the list to look at one click by itself.
    QList<int> modes;

protected:
    // A filter sees the event before the window does, so the mode noted is the one in force as the
    // painting begins. Paints of child widgets are not counted, because the filter sits on the
    // window alone.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false below lets the paint go on to the window; true would swallow it.
        if (watched == m_card && event->type() == QEvent::Paint)
            modes.append(m_card->AutoMode());
        return false;
    }

private:
    CCardDlg *m_card;
};

} // namespace

// No real time passes for the display in these tests. The scripted platform stands in for the
// timer: a test queues whether the timer starts, reads the period asked for, and makes each tick
// itself.
class AutomaticDisplayTest : public CardWindowFixture
{
    Q_OBJECT

    void Start()
    {
        // The answer must be queued before the click, because the click is what asks the platform
        // for a timer.
        m_platform->queueStartTimer(true);
        Click(Id::AutoManual);
    }

private Q_SLOTS:
    // Follows one run from start to stop: timer, buttons, icon and item number are checked in each
    // state, then a tick after the stop.
    void startingAndStopping()
    {
        Store(QStringLiteral("Sapn"), 3);
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        // click() handles no other event: a paint seen is the indicator's own,
        // painted before the click returned.
        PaintWatch paints(m_card.get());
        m_platform->queueStartTimer(true);
        Button(Id::AutoManual)->click();
        // Both halves are needed: an empty list would also contain no 0. Together they show that
        // the window painted during the click and that the mode had already changed by then.
        QVERIFY(!paints.modes.isEmpty() && !paints.modes.contains(0));

        // The setting is in seconds and the timer in milliseconds, so 3 becomes one timer of 3000.
        QCOMPARE(m_platform->runningTimerPeriods(), QList<int>{3000});
        QCOMPARE(m_card->AutoMode(), 1);
        QCOMPARE(DisabledButtons(), WhileAutomatic);
        QVERIFY(ShowsIcon(Id::AutoManual, res::IconId::AutomaticDisplay));
        QVERIFY(Button(Id::AutoManual)->isChecked());

        m_platform->tickTimers();
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        m_platform->tickTimers();
        QCOMPARE(Number(), QStringLiteral(" No.  3 "));
        QCOMPARE(DisabledButtons(), WhileAutomatic);

        // Forgets the paints of the run, so that the check below sees those of the stopping click
        // and nothing else.
        paints.modes.clear();
        Button(Id::AutoManual)->click();
        QVERIFY(!paints.modes.isEmpty() && !paints.modes.contains(1));
        QVERIFY(m_platform->runningTimerPeriods().isEmpty());
        QCOMPARE(m_card->AutoMode(), 0);
        // The display stopped on item 3, which has an item before it, so Previous is enabled
        // again. Redisplay stays off, as no original has been revealed.
        QCOMPARE(DisabledButtons(), std::set<int>{Id::Redisplay});
        QVERIFY(ShowsIcon(Id::AutoManual, res::IconId::ManualDisplay));
        // With no timer running, a tick reaches nobody and item 3 stays on screen.
        m_platform->tickTimers();
        QCOMPARE(Number(), QStringLiteral(" No.  3 "));
    }

    void theKeyboardWaitsOnTheAutomaticButton_data()
    {
        QTest::addColumn<int>("dispMode");
        QTest::addColumn<bool>("showsOriginal");
        QTest::newRow("masked") << 0 << false;
        QTest::newRow("masked, original too") << 0 << true;
        QTest::newRow("as it is") << 1 << false;
    }

    // Starting the display disables the focused "&>": Enter must not fall to
    // the next enabled button and reveal or mark items while it runs, nor
    // after it stops.
    void theKeyboardWaitsOnTheAutomaticButton()
    {
        QFETCH(int, dispMode);
        QFETCH(bool, showsOriginal);
        Store(QStringLiteral("DispMode"), dispMode);
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        // Keyboard focus belongs to the active window, so the test waits for activation before it
        // relies on which button has the focus.
        m_card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
        QCOMPARE(m_card->focusWidget(), Button(Id::Next));
        if (showsOriginal)
            Button(Id::AutoShowsOriginal)->click();

        m_platform->queueStartTimer(true);
        Button(Id::AutoManual)->click(); // as its key does: the focus stays
        QCOMPARE(m_card->focusWidget(), Button(Id::AutoManual));
        // Kept from before the key press, so that revealing the answer would show as a change even
        // though the item number stays the same.
        const QString shown = Text(Id::ItemText);
        QTest::keyClick(m_card->focusWidget(), Qt::Key_Return);
        QCOMPARE(Number(), QStringLiteral(" No.  1 "));
        QCOMPARE(Text(Id::ItemText), shown);

        Button(Id::AutoManual)->click();
        // Stopping hands the focus back to the button that had it before the start, so Enter steps
        // from item 1 to item 2 as it did before.
        QCOMPARE(m_card->focusWidget(), Button(Id::Next));
        QTest::keyClick(m_card->focusWidget(), Qt::Key_Return);
        QCOMPARE(Number(), QStringLiteral(" No.  2 "));
        // Marking an item writes it to a check file, whose name begins with CK. An empty listing
        // therefore shows that neither Enter marked anything; on failure the names found are
        // printed.
        const QStringList checkFiles = QDir(m_dir->path()).entryList({QStringLiteral("CK*")});
        QVERIFY2(checkFiles.isEmpty(), qPrintable(checkFiles.join(u' ')));
    }

    // The running timer keeps its 10000 ms although the setting changes to 1. Stopping and
    // starting again reads the setting anew and gives 1000 ms.
    void thePeriodIsTakenWhenTheDisplayStarts()
    {
        Store(QStringLiteral("Sapn"), 10);
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        Start();
        m_settings->Sapn = 1; // as the options would, were they not locked meanwhile
        QCOMPARE(m_platform->runningTimerPeriods(), QList<int>{10000});
        Click(Id::AutoManual);
        Start();
        QCOMPARE(m_platform->runningTimerPeriods(), QList<int>{1000});
    }

    void stoppingSetsThePreviousButtonByTheItemShown_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("previous");
        // The display starts on item 1 and the deck has six items, so five ticks reach item 6, the
        // sixth wraps to item 1 and the seventh shows item 2. Previous depends on the item shown
        // at the stop, not on how many steps were made: after the wrap to item 1 it is off again.
        QTest::newRow("on item 1") << 0 << QStringLiteral(" No.  1 ") << false;
        QTest::newRow("on item 5") << 4 << QStringLiteral(" No.  5 ") << true;
        QTest::newRow("past the end, on item 1 again") << 6 << QStringLiteral(" No.  1 ") << false;
        QTest::newRow("past the end, on item 2") << 7 << QStringLiteral(" No.  2 ") << true;
    }

    void stoppingSetsThePreviousButtonByTheItemShown()
    {
        QFETCH(int, ticks);
        QFETCH(QString, number);
        QFETCH(bool, previous);
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        Start();
        m_platform->tickTimers(ticks);
        QCOMPARE(Number(), number);
        QCOMPARE(m_platform->runningTimerPeriods().size(), 1); // the end of the deck goes on
        Click(Id::AutoManual);
        QCOMPARE(Button(Id::Previous)->isEnabled(), previous);
        QVERIFY(Button(Id::ShowOriginal)->isEnabled());
    }

    void whatEachTickShows_data()
    {
        QTest::addColumn<int>("dispMode");
        QTest::addColumn<bool>("showsOriginal");
        QTest::addColumn<QStringList>("texts");

        // With originals on, each masked item takes two ticks, one for the question and one for
        // the answer, so five ticks get no further than item 4.
        QTest::newRow("masked, original too")
            << 0 << true << QStringList{Masked(2), Original(2), Masked(3), Original(3), Masked(4)};
        // Without originals each tick moves on one item, and five ticks reach item 6.
        QTest::newRow("masked only")
            << 0 << false << QStringList{Masked(2), Masked(3), Masked(4), Masked(5), Masked(6)};
        // Text shown as it is hides nothing, so there is no original to wait for and each tick
        // moves on despite the setting.
        QTest::newRow("as it is, original too")
            << 1 << true << QStringList{AsItIs(2), AsItIs(3), AsItIs(4), AsItIs(5), AsItIs(6)};
    }

    void whatEachTickShows()
    {
        QFETCH(int, dispMode);
        QFETCH(bool, showsOriginal);
        QFETCH(QStringList, texts);
        Store(QStringLiteral("DispMode"), dispMode);
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        if (showsOriginal)
            Click(Id::AutoShowsOriginal);
        // Item 1 is on screen before the start and gets no tick of its own, which is why the
        // expected texts begin at item 2.
        Start();

        QStringList shown;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            m_platform->tickTimers();
            shown.append(Text(Id::ItemText));
        }
        QCOMPARE(shown, texts);
    }

    // The first tick shows item 2 masked and leaves its original due. After the switch to unmasked
    // text that original is dropped: the second tick goes straight to item 3, brackets included.
    void aChangeOfDisplayModeAppliesFromTheNextTick()
    {
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        Click(Id::AutoShowsOriginal);
        Start();
        m_platform->tickTimers();
        QVERIFY(m_card->Automatic().OriginalPending());
        m_settings->DispMode = 1; // confirmed in the options meanwhile
        m_platform->tickTimers();
        QCOMPARE(Text(Id::ItemText), AsItIs(3));
    }

    // If the due original survived the stop, the first tick of the second run would reveal item 2
    // instead of moving on to item 3.
    void restartingForgetsAnOriginalThatWasDue()
    {
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        Click(Id::AutoShowsOriginal);
        Start();
        m_platform->tickTimers();
        QCOMPARE(Text(Id::ItemText), Masked(2));
        Click(Id::AutoManual);
        Start();
        m_platform->tickTimers();
        QCOMPARE(Text(Id::ItemText), Masked(3));
        // Masked(2) and Masked(3) are the same text, so the number is what proves that the display
        // moved on.
        QCOMPARE(Number(), QStringLiteral(" No.  3 "));
    }

    void originalButtonWhileTheDisplayRuns_data()
    {
        QTest::addColumn<int>("dispMode");
        QTest::addColumn<bool>("checkedBeforeStart");
        QTest::addColumn<bool>("enabledWhileChecked");

        // The order of the two clicks decides the result. Checking the button while the display
        // runs turns Show Original off; starting with it already checked leaves Show Original on.
        QTest::newRow("masked, checked while running") << 0 << false << false;
        QTest::newRow("masked, checked before the start") << 0 << true << true;
        QTest::newRow("as it is") << 1 << false << false;
    }

    void originalButtonWhileTheDisplayRuns()
    {
        QFETCH(int, dispMode);
        QFETCH(bool, checkedBeforeStart);
        QFETCH(bool, enabledWhileChecked);
        Store(QStringLiteral("DispMode"), dispMode);
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        // Show Original has something to reveal in the masked mode alone, so this is its expected
        // state wherever the automatic display has no say.
        const bool masked = dispMode == 0;

        if (checkedBeforeStart) {
            Click(Id::AutoShowsOriginal);
            QVERIFY(ShowsIcon(Id::AutoShowsOriginal, res::IconId::OriginalShown));
            QCOMPARE(Button(Id::ShowOriginal)->isEnabled(), masked);
        }
        Start();
        if (!checkedBeforeStart)
            Click(Id::AutoShowsOriginal);
        QVERIFY(ShowsIcon(Id::AutoShowsOriginal, res::IconId::OriginalShown));
        QCOMPARE(Button(Id::ShowOriginal)->isEnabled(), enabledWhileChecked);

        // The second click on the same button unchecks it, and Show Original goes back to what the
        // display mode allows, even while the display still runs.
        Click(Id::AutoShowsOriginal);
        QVERIFY(ShowsIcon(Id::AutoShowsOriginal, res::IconId::OriginalHidden));
        QCOMPARE(Button(Id::ShowOriginal)->isEnabled(), masked);
        Click(Id::AutoManual);
        QCOMPARE(Button(Id::ShowOriginal)->isEnabled(), masked);
    }

    // Unchecking normally turns Show Original back on in the masked mode. With the deck file
    // missing there is no item to reveal, so it has to stay off.
    void uncheckingTheOriginalOffersNoOriginalWithoutAnItem()
    {
        Store(QStringLiteral("FileName"), Path("missing.txt"));
        ShowCard();
        Click(Id::AutoShowsOriginal);
        Click(Id::AutoShowsOriginal);
        QVERIFY(!Button(Id::ShowOriginal)->isEnabled());
    }

    // The window runs modally, as in the program; the failure ends that run
    // and the window goes, as the program's do. Nothing of the exit
    // sequence happens on the way: nothing is stored, help is not told.
    void aTimerThatCannotStartEndsTheProgram()
    {
        // The platform is replaced before the window is opened, so that the window is built on the
        // one that can end its event loop.
        m_platform = std::make_unique<EndingPlatform>();
        m_platform->setProgramFilePath(Path(QStringLiteral("ankifuda")));
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        // Moves off item 1, so that a position stored by mistake would differ from the start of
        // the deck.
        Click(Id::Next);
        const QByteArray storedBefore = m_stored->read();
        m_platform->queueStartTimer(false);
        m_platform->queueMessageAnswer(MessageAnswer::Ok);

        // The click is put off until the event loop runs, because exec() below does not return
        // until the failure ends it. Clicked before exec(), the button would call exit() with no
        // loop to leave.
        QTimer::singleShot(0, m_card.get(), [this] { Click(Id::AutoManual); });
        m_card->exec();
        // The window is destroyed before the store is compared, so anything written during its
        // destruction would be noticed too.
        m_card.reset();

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::TimerUnavailable));
        QCOMPARE(m_platform->quitCode(), std::optional<int>(0));
        QVERIFY(!Stored(QStringLiteral("FilePos")).isValid());
        QCOMPARE(m_stored->read(), storedBefore);
        QVERIFY(m_platform->callsOf(FakePlatform::Kind::Help).isEmpty());
    }

    void quittingStopsTheDisplayAndStoresTheItemOnScreen()
    {
        const QByteArray deck = SixItems();
        OpenCard(QStringLiteral("deck.txt"), deck);
        Start();
        m_platform->tickTimers(2);
        QTest::keyClick(m_card.get(), Qt::Key_Escape);
        QVERIFY(m_platform->runningTimerPeriods().isEmpty());
        QCOMPARE(Stored(QStringLiteral("FilePos")).toInt(),
                 deck.indexOf(QByteArray("item " + Open + "03")));
    }

    void aBrokenDeckDuringATickEndsTheProgramAndTouchesNothing()
    {
        OpenCard(QStringLiteral("deck.txt"), SixItems());
        Start();
        m_platform->tickTimers(5);
        // Taken while the display runs, to show afterwards that the failed tick did not enable the
        // buttons as an ordinary stop would.
        const std::set<int> disabled = DisabledButtons();
        // Armed after five good ticks, so that the failure falls on the sixth, which has to go
        // back from item 6 to the start of the deck.
        m_reader->armed = true;
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->tickTimers(); // the end of the deck: the return to its start fails

        QCOMPARE(m_platform->quitCode(), std::optional<int>(0));
        QVERIFY(m_platform->runningTimerPeriods().isEmpty());
        QCOMPARE(Number(), QStringLiteral(" No.  6 "));
        QCOMPARE(DisabledButtons(), disabled);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
    }

    void aDeckEmptiedOnDiskStopsTheDisplay()
    {
        // Longer than the reader holds at once, so that it reads the file again.
        OpenCard(QStringLiteral("deck.txt"),
                 SixItems() + QByteArray(2000, ';') + "\r\n" + QByteArray(100000, ';') + "\r\n");
        Start();
        // The file changes while the display runs. The lone line left is a comment, which is no
        // item, so going back to the start finds nothing to show.
        WriteFile(QStringLiteral("deck.txt"), QByteArray(";only a comment\r\n"));
        m_platform->tickTimers(6); // to the end, and no item found from the start

        QCOMPARE(Text(Id::ItemText), res::LoadString(res::StringId::DeckHasNoItem));
        QVERIFY(m_platform->runningTimerPeriods().isEmpty());
        // The window leaves the automatic state by itself: the button is released, and the buttons
        // that lead to another deck or to mending this one work again.
        QVERIFY(!Button(Id::AutoManual)->isChecked());
        QVERIFY(Button(Id::ChangeDeck)->isEnabled());
        QVERIFY(Button(Id::EditDeck)->isEnabled());
    }
};

// The generated meta-object code is included below because the Q_OBJECT class lives in this source
// file and not in a header.
QTEST_MAIN(AutomaticDisplayTest)
#include "AutomaticDisplayTest.moc"
