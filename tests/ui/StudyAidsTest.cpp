// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "deck/ItemOrder.h"
#include "dialogs/DialogControls.h"
#include "settings/TextSizes.h"
#include "study/RandomOrder.h"
#include "templates/OptionDialogTemplate.h"
#include "templates/StudyOptionDialogTemplate.h"
#include "ui/ItemTextPainter.h"

#include <QScrollBar>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int NumberOf(const QString &numberText)
{
    // Skips the four characters of " No.", so " No.  1 " gives 1. Text without a number gives 0,
    // which is no item's number.
    return numberText.mid(4).trimmed().toInt();
}

QList<int> OneToN(int n)
{
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.append(i);
    return numbers;
}

const QByteArray Three = Square + Square + Square;

} // namespace

// Random order, one blank at a time, the width of the mask and the size of
// the card's text, in the card window.
class StudyAidsTest : public CardWindowFixture
{
    Q_OBJECT

    // Opens the deck with random order on and waits for its index.
    void OpenInRandomOrder(const QByteArray &deck)
    {
        // The setting has to be stored before the card opens. Turning it on with the deck already
        // open is tested in turningTheOptionOnIndexesTheOpenDeck.
        Store(u"RandomOrder"_s, 1);
        OpenActive(deck);
        // The index may become ready only after the window is open, so this keeps processing
        // events until it is. A failure here leaves only this helper; the calling test runs on
        // with the failure recorded.
        QTRY_VERIFY(m_card->Random().Ready());
    }

    // Opens the deck in an active window, where its shortcuts work.
    void OpenActive(const QByteArray &deck)
    {
        OpenCard(u"deck.txt"_s, deck);
        m_card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    }

    // The number of the item shown, which must be that item's.
    int Shown()
    {
        const int number = NumberOf(Number());
        // QCOMPARE returns without a value when it fails, which a function returning int can't do,
        // so it sits in a lambda of its own. The failure is still recorded, and the number is
        // returned either way.
        [&] { QCOMPARE(Text(Id::ItemText), u"item %1\n"_s.arg(number)); }();
        return number;
    }

    // The number of each item shown by count presses of "&>".
    QList<int> NextTimes(int count)
    {
        // The item on show before the first press is not in the list; a test that wants a whole
        // pass puts Shown() in front.
        QList<int> numbers;
        for (int i = 0; i < count; ++i) {
            Click(Id::Next);
            numbers.append(Shown());
        }
        return numbers;
    }

    static QList<int> Sorted(QList<int> numbers)
    {
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

private Q_SLOTS:
    void randomOrderIsOffByDefault()
    {
        OpenActive(NumberedItems(5));
        QVERIFY(!m_card->Random().Building());
        QVERIFY(!m_card->Random().Ready());
        QCOMPARE(NextTimes(4), (QList<int>{2, 3, 4, 5}));
    }

    // Even where the new deck's pass happens to have the shown item at the
    // stored place, a deck of another length begins a new pass.
    void aChangedDeckBeginsANewPass()
    {
        Store(u"StartUp"_s, 1);
        OpenInRandomOrder(NumberedItems(8));
        const int shown = NextTimes(2).back();
        m_card->StoreDeckAndPosition();
        // The window is closed here so that the settings written below are the ones the next
        // window reads.
        m_card.reset();

        // "new" comes first, so item n is the n-th of the nine (from 0).
        std::uint32_t seed = 0;
        std::size_t place = 0;
        // Looks for a seed whose pass over nine items has the shown item at a place from 1 to 7.
        // Place 0 won't do, and so also marks "not found": Previous is disabled there in any case,
        // and a resumed pass would look like a new one. The upper bound keeps the place valid for
        // the old deck of eight.
        while (place == 0) {
            ++seed;
            const deck::ShuffledPass pass(seed, 9);
            for (std::size_t at = 1; at < 8 && place == 0; ++at)
                place = pass.ItemAt(at) == static_cast<std::size_t>(shown) ? at : 0;
        }
        // RandomCount is left at the 8 stored for the old deck. Seed, start and place now all fit
        // the new deck, so the length alone has to start the new pass.
        Store(u"RandomSeed"_s, static_cast<int>(seed));
        Store(u"RandomStart"_s, 0);
        Store(u"RandomPlace"_s, static_cast<int>(place));
        WriteFile(u"deck.txt"_s, "new\n" + NumberedItems(8)); // every offset moves
        ShowCard();
        QTRY_VERIFY(m_card->Random().Ready());
        // The new pass begins with the item on show.
        QVERIFY(!Button(Id::Previous)->isEnabled());
        // With "new" in front, the text "item 3" is now item number 4. Number and text no longer
        // agree, so this test reads NumberOf(Number()) and can't use Shown().
        QCOMPARE(NumberOf(Number()), shown + 1);
        QList<int> pass{NumberOf(Number())};
        for (int i = 0; i < 8; ++i) {
            Click(Id::Next);
            pass.append(NumberOf(Number()));
        }
        QCOMPARE(Sorted(pass), OneToN(9));
    }

    // Every opening starts at a random item, the first of the first pass,
    // which holds every item once.
    void aDeckOpensAtARandomItemThatItsFirstPassCounts()
    {
        m_platform->setRandomSeed(20);
        Store(u"RandomOrder"_s, 1);
        WriteFile(u"deck.txt"_s, NumberedItems(20));
        StoreDeck(Path("deck.txt"));
        QSet<int> firsts;
        // Each round opens the same deck in a window of its own and goes through one whole pass:
        // the opening item and 19 presses.
        for (int opening = 0; opening < 5; ++opening) {
            ShowCard();
            QTRY_VERIFY(m_card->Random().Ready());
            QVERIFY(!Button(Id::Previous)->isEnabled());
            QList<int> pass{Shown()};
            pass += NextTimes(19);
            QCOMPARE(Sorted(pass), OneToN(20));
            firsts.insert(pass.front());
        }
        // Two openings may well draw the same item, so it is enough that the five are not all
        // alike.
        QVERIFY2(firsts.size() > 1, "every opening showed the same item first");
    }

    void aDeckOfOneItemShowsIt()
    {
        OpenInRandomOrder(";only one\r\none\r\n");
        // A pass over one item ends at once, so each press begins a new pass with the same item,
        // and there is never an earlier one to go back to. The comment line is not counted as an
        // item.
        for (int i = 0; i < 3; ++i) {
            Click(Id::Next);
            QCOMPARE(Number(), u" No.  1 "_s);
            QCOMPARE(Text(Id::ItemText), u"one\n"_s);
            QVERIFY(!Button(Id::Previous)->isEnabled());
        }
    }

    void automaticDisplayFollowsTheOrder()
    {
        // In this mode items are shown as they are, and each tick moves on by one item.
        Store(u"DispMode"_s, 1);
        OpenInRandomOrder(NumberedItems(6));
        // The answer to the timer start is queued before the click that asks for it.
        m_platform->queueStartTimer(true);
        Click(Id::AutoManual);
        QList<int> shown{NumberOf(Number())};
        // The item on show and eleven ticks make twelve, two passes of six, which are checked
        // separately below.
        for (int i = 0; i < 11; ++i) {
            m_platform->tickTimers();
            shown.append(NumberOf(Number()));
        }
        QCOMPARE(Sorted(shown.mid(0, 6)), OneToN(6));
        QCOMPARE(Sorted(shown.mid(6, 6)), OneToN(6));
        Click(Id::AutoManual);
        QVERIFY(Button(Id::Previous)->isEnabled()); // back along the second pass
    }

    void turningTheOptionOnIndexesTheOpenDeck()
    {
        OpenActive(NumberedItems(5));
        // Both runs are queued before the click on Options and are used in order. The click on
        // StudyOptions opens the second dialog while the first is still running, so the study
        // options are accepted before the OK of the options dialog is pressed.
        m_platform->queueRunModal([](QDialog &options) {
            ControlOf<QAbstractButton>(options, res::OptionControl::StudyOptions)->click();
            ControlOf<QAbstractButton>(options, res::IdOk)->click();
            return options.result();
        });
        m_platform->queueRunModal([](QDialog &study) {
            ControlOf<QAbstractButton>(study, res::StudyOptionControl::RandomOrder)->click();
            ControlOf<QAbstractButton>(study, res::IdOk)->click();
            return study.result();
        });
        QTest::mouseClick(Button(Id::Options), Qt::LeftButton);
        QCOMPARE(Stored(u"RandomOrder"_s).toInt(), 1);
        QTRY_VERIFY(m_card->Random().Ready());
        // The pass begins with the item on show.
        QCOMPARE(Shown(), 1);
        // Item 1 was already on show when the pass began, so it counts as seen, and four presses
        // must bring the other four.
        QCOMPARE(Sorted(QList<int>{1} + NextTimes(4)), OneToN(5));
    }

    void uncoveringLeavesItemsShownAsTheyAreAlone()
    {
        Store(u"DispMode"_s, 1);
        OpenActive(Open + Tokyo + Close + "\r\n");
        // The text is recorded before the key press. In this mode nothing is masked, so the period
        // key has nothing to uncover.
        const QString shown = Text(Id::ItemText);
        QTest::keyClick(m_card.get(), Qt::Key_Period);
        QCOMPARE(Text(Id::ItemText), shown);
    }

    void textSizeStepsAndComesBack()
    {
        OpenActive(ThreeItems());
        QWidget *text = m_card->Control(Id::ItemText);
        // The size, the window and the text area are recorded before the first key press, as
        // everything below is compared with them.
        const int templateSize = text->font().pointSize();
        const QSize window = m_card->size();
        const QRect textArea = text->geometry();

        QTest::keyClick(m_card.get(), Qt::Key_Plus, Qt::ControlModifier);
        const int larger = LargerTextSize(templateSize);
        QCOMPARE(text->font().pointSize(), larger);
        QCOMPARE(Stored(u"TextSize"_s).toInt(), larger);
        QTest::keyClick(m_card.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(text->font().pointSize(), LargerTextSize(larger));
        QTest::keyClick(m_card.get(), Qt::Key_Minus, Qt::ControlModifier);
        // Two steps up and one down end on the first larger size, so both directions use the same
        // steps.
        QCOMPARE(text->font().pointSize(), larger);
        // The window and its controls stay where they were.
        QCOMPARE(m_card->size(), window);
        QCOMPARE(text->geometry(), textArea);
        // Only the item text changes size; the item number keeps the size of the template.
        QCOMPARE(m_card->Control(Id::ItemNumber)->font().pointSize(), templateSize);

        ShowCard(); // remembered
        m_card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
        // The control is looked up again because text points into the window from before ShowCard.
        QCOMPARE(m_card->Control(Id::ItemText)->font().pointSize(), larger);
        QTest::keyClick(m_card.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m_card->Control(Id::ItemText)->font().pointSize(), templateSize);
        // A stored 0 stands for the size of the template and is not a size in points.
        QCOMPARE(Stored(u"TextSize"_s).toInt(), 0);
    }

    void longTextWrapsAnywhereAndScrolls_data()
    {
        QTest::addColumn<QByteArray>("item");
        // A single run without spaces can't be broken between words, so it stays within the card
        // only if lines may break inside a word.
        QTest::newRow("300 letters") << QByteArray(300, 'A');
        QTest::newRow("an address")
            << QByteArray("https://example.org/" + QByteArray(200, 'x') + "/index.html");
        QTest::newRow("words and a long run") << QByteArray("see " + QByteArray(250, 'w') + " ok");
    }

    void longTextWrapsAnywhereAndScrolls()
    {
        QFETCH(QByteArray, item);
        OpenActive(item + "\r\n");
        QWidget *text = m_card->Control(Id::ItemText);
        ItemTextPainter &painter = m_card->TextPainter();
        // Nothing runs off the card's right edge.
        QVERIFY(painter.TextWidth() <= text->width());
        // More than one line high shows that the text was wrapped and not just cut off at the
        // edge.
        QVERIFY(painter.TextHeight() > QFontMetrics(text->font()).lineSpacing());
        QVERIFY(!painter.ScrollBar()->isVisible());

        // The presses stop having an effect at MaxTextSize; fourteen must be enough to get there
        // from the size of the template.
        for (int i = 0; i < 14; ++i)
            QTest::keyClick(m_card.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(text->font().pointSize(), MaxTextSize);
        QVERIFY(painter.TextHeight() > text->height());
        // The lines are wrapped again to leave room for the scroll bar, which would otherwise
        // cover their ends.
        QVERIFY(painter.TextWidth() <= text->width() - painter.ScrollBar()->width());
        // The bar may appear only after pending events have run, so the check waits for it.
        QTRY_VERIFY(painter.ScrollBar()->isVisible());
        // The scroll bar reaches the last line.
        QCOMPARE(painter.ScrollBar()->maximum(), painter.TextHeight() - text->height());
        // Line breaks made by wrapping exist only in the drawing and must not get into the text.
        QCOMPARE(Text(Id::ItemText), QString::fromLatin1(item + "\n")); // plain text, as it is
    }
};

// These tests open windows, so they need the main function that creates a full widget application.
QTEST_MAIN(StudyAidsTest)
#include "StudyAidsTest.moc"
