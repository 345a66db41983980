// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionFixture.h"

#include "reviewstore/WriteTurn.h"
#include "study/StudyReviews.h"

#include "review/FsrsScheduler.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/RandomOrder.h"

#include <QDir>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Three = Square + Square + Square;
const QByteArray And = "\x82\xc6"; // と

QList<int> OneToN(int n)
{
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.append(i);
    return numbers;
}

QList<int> Sorted(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

// The study session alone: the order items come in, what counts as a
// review, items due first, random passes, resuming, uncovering and check
// files.
class StudySessionTest : public SessionFixture
{
    Q_OBJECT

    // The number of the item shown, which must be that item's.
    int ShownNumber()
    {
        const int number = Number().mid(4).trimmed().toInt();
        [&] { QCOMPARE(Text(), u"item %1\n"_s.arg(number)); }();
        return number;
    }

    QList<int> NextTimes(int count)
    {
        QList<int> numbers;
        for (int i = 0; i < count; ++i) {
            m_session->Next();
            numbers.append(ShownNumber());
        }
        return numbers;
    }

    void OpenInRandomOrder(const QByteArray &deck)
    {
        Store(u"RandomOrder"_s, 1);
        StartOn(u"deck.txt"_s, deck);
        QTRY_VERIFY(m_session->Random().Ready());
    }

private Q_SLOTS:
    // --- What counts as a review ---

    void aReviewIsAnItemUncoveredByHandAndLeft_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<int>>("ratings");
        const QList<int> none;
        QTest::newRow("uncovered, then next") << u"N>"_s << QList<int>{3};
        QTest::newRow("marked after uncovering") << u"NB>"_s << QList<int>{1};
        QTest::newRow("marked before uncovering") << u"BN>"_s << QList<int>{1};
        QTest::newRow("stepped over") << u">>"_s << none;
        QTest::newRow("marked, not uncovered") << u"B>"_s << none;
        QTest::newRow("one blank of two") << u".>"_s << none;
        QTest::newRow("both blanks one by one") << u"..>"_s << QList<int>{3};
        QTest::newRow("uncovered, then back") << u">N<"_s << QList<int>{3};
        QTest::newRow("each of two") << u"N>BN<"_s << QList<int>{3, 1};
        QTest::newRow("uncovered, then the first") << u">NM"_s << QList<int>{3};
        QTest::newRow("uncovered, then quit") << u"N"_s << QList<int>{3};
        QTest::newRow("a line without brackets") << u">>N>"_s << none;
        QTest::newRow("revealed in automatic display") << u"JNT"_s << none;
        QTest::newRow("automatic display shows originals") << u"KJTTTT"_s << none;
        QTest::newRow("uncovered by hand, then automatic display") << u"NJT"_s << QList<int>{3};
    }

    void aReviewIsAnItemUncoveredByHandAndLeft()
    {
        QFETCH(QString, moves);
        QFETCH(QList<int>, ratings);
        StartOn(u"deck.txt"_s, "one " + Open + "a" + Close + " and " + Open + "b" + Close +
                                   "\r\ntwo " + Open + "c" + Close + "\r\nno brackets here\r\n");
        Do(moves + u'Q');
        QCOMPARE(Ratings(), ratings);
        QCOMPARE(m_reviewed, ratings.size());
    }

    void linesShownAsTheyAreAreNoReviews()
    {
        Store(u"DispMode"_s, 1);
        StartOn(u"deck.txt"_s, Facts(3));
        QVERIFY(m_session->Card().AsItIs);
        Do(u".B>.>Q"_s);
        QCOMPARE(Ratings(), QList<int>());
    }

    void theReviewIsWrittenBeforeTheNextItemShows()
    {
        StartOn(u"deck.txt"_s, Facts(3));
        QByteArray shownAtReview;
        connect(m_session.get(), &StudySession::ItemReviewed, this,
                [this, &shownAtReview] { shownAtReview = Shown(); });
        Do(u"N"_s);
        QCOMPARE(Ratings(), QList<int>());
        Do(u">"_s);
        QCOMPARE(Ratings(), QList<int>{3});
        QCOMPARE(shownAtReview, FactItem(1));
        QCOMPARE(Column(u"SELECT deck_path FROM item"_s).value(0).toString(),
                 QFileInfo(Path("deck.txt")).canonicalFilePath());
    }

    // --- Taking reviews back ---

    // Z takes back the last review: the store forgets it, its item is shown
    // again, covered, and Next comes back to where the learner was.
    void theLastReviewsAreTakenBackAndTheirItemsShownCovered_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<int>>("ratings");
        QTest::addColumn<QList<int>>("shown"); // the fact on show, then after each Next
        const QList<int> none;
        QTest::newRow("nothing to take back") << u"Z"_s << none << QList<int>{1, 2};
        QTest::newRow("the last review") << u"N>Z"_s << none << QList<int>{1, 2, 3};
        QTest::newRow("a marked one") << u"NB>Z"_s << none << QList<int>{1, 2, 3};
        QTest::newRow("two steps back") << u"N>NB>ZZ"_s << none << QList<int>{1, 2, 3, 1};
        QTest::newRow("one of two") << u"N>NB>Z"_s << QList<int>{3} << QList<int>{2, 3, 1};
        QTest::newRow("uncovered, not left: covered again")
            << u"N>NZ"_s << QList<int>{3} << QList<int>{2, 3};
        QTest::newRow("taken back, reviewed again")
            << u"N>ZNB>"_s << QList<int>{1} << QList<int>{2, 3};
        QTest::newRow("more steps than reviews") << u"N>ZZZ"_s << none << QList<int>{1, 2};
    }

    void theLastReviewsAreTakenBackAndTheirItemsShownCovered()
    {
        QFETCH(QString, moves);
        QFETCH(QList<int>, ratings);
        QFETCH(QList<int>, shown);
        StartOn(u"deck.txt"_s, Facts(3));
        Do(moves);
        QCOMPARE(Ratings(), ratings);
        QCOMPARE(Column(u"SELECT count(*) FROM item"_s).value(0).toInt(), ratings.size());
        QCOMPARE(m_session->Card().Uncovered, std::size_t{0});
        QVERIFY(!m_session->Card().Marked);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (i > 0)
                Do(u">"_s);
            QCOMPARE(Shown(), FactItem(shown[i]));
        }
        Do(u"Q"_s);
        QCOMPARE(Ratings(), ratings);
    }

    // The item's memory is as it was before the review taken back, as the
    // next day's review reads it.
    void anItemTakenBackHasItsMemoryAsBefore()
    {
        const QString memory = u"SELECT stability || ' ' || difficulty || ' ' || state || ' ' ||"
                               " due_ms || ' ' || last_ms || ' ' || reps || ' ' || lapses"
                               " FROM item"_s;
        WriteFile(u"deck.txt"_s, Facts(3));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u"N>"_s);
        const QList<QVariant> before = Column(memory);
        StudyDay(5, u"NB>ZQ"_s);
        QCOMPARE(Column(memory), before);
        QCOMPARE(Ratings(), QList<int>{3});
    }

    // A review the store could not take yet is only dropped from those kept.
    void aReviewKeptInMemoryIsDropped()
    {
        const QString folder = QFileInfo(StoreFile()).path();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        WriteFile(QDir(m_dir->path()).relativeFilePath(folder), "no folder");
        StartOn(u"deck.txt"_s, Facts(3));
        m_platform->queueStartTimer(true); // the timer that writes kept reviews
        Do(u"N>N>Z"_s);
        QCOMPARE(Shown(), FactItem(2));
        QVERIFY(QFile::remove(folder));
        Do(u"Q"_s);
        m_session.reset(); // the kept reviews are written a last time
        QCOMPARE(Ratings(), QList<int>{3});
        QCOMPARE(m_notices.size(), 1); // the store that could not be used
    }

    // While the sync folder's import holds the store for a while, a review
    // is kept in memory, untold, and written (the session telling of it)
    // at the tick after the import let go of it; one taken back meanwhile
    // is never written.
    void reviewsWhileTheStoreIsHeldAreWrittenAfter_data()
    {
        QTest::addColumn<QString>("moves"); // while the store is held
        QTest::addColumn<QList<int>>("ratings");
        QTest::newRow("one") << u"N>"_s << QList<int>{3};
        QTest::newRow("two, in order") << u"N>NB>"_s << QList<int>{3, 1};
        QTest::newRow("taken back") << u"N>Z"_s << QList<int>{};
    }
    void reviewsWhileTheStoreIsHeldAreWrittenAfter()
    {
        QFETCH(QString, moves);
        QFETCH(QList<int>, ratings);
        StartOn(u"deck.txt"_s, Facts(3));
        struct Hold
        {
            Hold() { writeturn::LongHoldBegins(); }
            ~Hold() { writeturn::LongHoldEnds(); }
        };
        auto hold = std::make_unique<Hold>();
        m_platform->queueStartTimer(true); // the timer that writes kept reviews
        Do(moves + u'T');
        QCOMPARE(Ratings(), QList<int>{});
        QCOMPARE(m_reviewed, 0);
        QCOMPARE(m_notices.size(), 0);
        QCOMPARE(m_platform->runningTimerPeriods(),
                 QList<int>{static_cast<int>(StudyReviews::HeldPeriod.count())});
        hold.reset();
        Do(u"T"_s);
        QCOMPARE(Ratings(), ratings);
        QCOMPARE(m_reviewed, ratings.isEmpty() ? 0 : 1); // the reviews kept, written
        QCOMPARE(m_notices.size(), 0);
    }

    // --- Again within the run ---

    void anItemAnsweredAgainComesBackLaterInTheRun_data()
    {
        QTest::addColumn<int>("againInSession");
        QTest::addColumn<int>("againAfter");
        QTest::addColumn<QString>("moves");    // on fact 1
        QTest::addColumn<QList<int>>("shown"); // after each Next
        QTest::newRow("off: the deck's order") << 0 << 2 << u"NB"_s << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("after two others") << 1 << 2 << u"NB"_s << QList<int>{2, 3, 1, 4, 5};
        QTest::newRow("after the next") << 1 << 1 << u"NB"_s << QList<int>{2, 1, 3, 4, 5};
        QTest::newRow("known: no again") << 1 << 1 << u"N"_s << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("not reviewed") << 1 << 1 << u"B"_s << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("taken back") << 1 << 1 << u"NB>Z"_s << QList<int>{2, 3, 4, 5, 6};
    }

    // With the option on, an item answered "again" comes back after as many
    // other items as the options say, as a review of the same day.
    void anItemAnsweredAgainComesBackLaterInTheRun()
    {
        QFETCH(int, againInSession);
        QFETCH(int, againAfter);
        QFETCH(QString, moves);
        QFETCH(QList<int>, shown);
        Store(u"AgainInSession"_s, againInSession);
        Store(u"AgainAfter"_s, againAfter);
        StartOn(u"deck.txt"_s, Facts(6));
        Do(moves);
        QList<int> after;
        for (int i = 0; i < shown.size(); ++i) {
            Do(u">"_s);
            after.append(Shown().mid(5, 1).toInt());
        }
        QCOMPARE(after, shown);
    }

    // The second answer of the day is a review 0 days after the first, and
    // the scheduler counts it as a review of the same day.
    void theSecondAnswerIsAReviewOfTheSameDay()
    {
        Store(u"AgainInSession"_s, 1);
        Store(u"AgainAfter"_s, 1);
        StartOn(u"deck.txt"_s, Facts(3));
        Do(u"NB>>N>Q"_s); // fact 1 again, fact 2, fact 1 known
        QCOMPARE(Ratings(), (QList<int>{1, 3}));
        QCOMPARE(Column(u"SELECT elapsed_days FROM review"_s), (QList<QVariant>{0, 0}));
        const review::Scheduler scheduler;
        const auto first = scheduler.Review(std::nullopt, 0, review::Rating::Again);
        const auto second = scheduler.Review(first.Memory, 0, review::Rating::Good);
        QCOMPARE(Column(u"SELECT stability FROM item"_s).value(0).toDouble(),
                 second.Memory.Stability);
    }

    // --- Items due first, then the deck's order ---

    void failedItemsComeBackFirstAndKnownOnesLater()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        // Day 1: facts 2 and 4 are not known.
        StudyDay(1, u"N>NB>N>NB>N>"_s);
        QCOMPARE(Ratings(), (QList<int>{3, 1, 3, 1, 3}));

        // Day 2: they come first, then the deck from its first item.
        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        QCOMPARE(Number(), res::LoadString(res::StringId::DueItemNumber));
        QCOMPARE(m_dueCount, 2);
        QVERIFY(m_session->ShowsDueItems());
        QVERIFY(!m_session->PreviousOffered());
        Do(u"N>"_s);
        QCOMPARE(Shown(), FactItem(4));
        QCOMPARE(m_dueCount, 1);
        QVERIFY(m_session->PreviousOffered());
        Do(u"<"_s);
        QCOMPARE(Shown(), FactItem(2));
        Do(u">N>"_s);
        QCOMPARE(Shown(), FactItem(1));
        QCOMPARE(Number(), u" No.  1 "_s);
        QVERIFY(!m_session->PreviousOffered());
        QVERIFY(!m_session->ShowsDueItems());
        Do(u"Q"_s);

        // Day 3: nothing is due; the deck opens as ever.
        m_platform->setNow(Day(3));
        Start();
        QCOMPARE(Shown(), FactItem(1));
        QCOMPARE(m_dueCount, 0);
        Do(u"Q"_s);

        // Day 4: the facts known on day 1 are due now, in the order they
        // were reviewed.
        m_platform->setNow(Day(4));
        Start();
        QList<QByteArray> shown{Shown()};
        for (int i = 0; i < 3; ++i) {
            Do(u"N>"_s);
            shown.append(Shown());
        }
        QCOMPARE(shown, (QList<QByteArray>{FactItem(1), FactItem(3), FactItem(5), FactItem(1)}));
        Do(u"Q"_s);

        // With the option off the deck opens as ever, and nothing is counted.
        Store(u"DueFirst"_s, 0);
        m_platform->setNow(Day(9));
        Start();
        QCOMPARE(Shown(), FactItem(1));
        QCOMPARE(m_dueCount, std::nullopt);
    }

    void theFirstMoveLeavesTheDueItems_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<bool>("due");
        QTest::newRow("next: the next due item") << u">"_s << FactItem(4) << true;
        QTest::newRow("first: the deck's first item") << u"M"_s << FactItem(1) << false;
    }

    void theFirstMoveLeavesTheDueItems()
    {
        QFETCH(QString, move);
        QFETCH(QByteArray, shown);
        QFETCH(bool, due);
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u"N>NB>N>NB>N>"_s);
        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        Do(move);
        QCOMPARE(Shown(), shown);
        QCOMPARE(m_session->ShowsDueItems(), due);
    }

    void randomOrderFollowsTheDueItems()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(6));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u">NB>"_s);
        Store(u"RandomOrder"_s, 1);
        m_platform->setNow(Day(2));
        Start();
        QTRY_VERIFY(m_session->Random().Ready());
        QCOMPARE(Shown(), FactItem(2));
        QCOMPARE(Number(), res::LoadString(res::StringId::DueItemNumber));
        // Then the item random order opened the deck at, which its pass
        // counts as its first, and the rest of that pass.
        Do(u">"_s);
        QVERIFY(Number() != res::LoadString(res::StringId::DueItemNumber));
        QSet<QByteArray> pass{Shown()};
        for (int i = 0; i < 5; ++i) {
            Do(u">"_s);
            pass.insert(Shown());
        }
        QCOMPARE(pass.size(), 6);
    }

    // --- Random passes ---

    void eachPassShowsEveryItemOnceByItsNumberInTheFile()
    {
        OpenInRandomOrder(NumberedItems(7));
        // The item shown at opening is the first of the first pass.
        QVERIFY(!m_session->PreviousOffered());
        QList<int> first{ShownNumber()};
        first += NextTimes(6);
        const QList<int> second = NextTimes(7);
        QCOMPARE(Sorted(first), OneToN(7));
        QCOMPARE(Sorted(second), OneToN(7));
        QVERIFY(first != OneToN(7) || second != OneToN(7));
        QVERIFY(m_session->PreviousOffered());
        m_session->Next(); // the first item of the third pass: nothing before it
        QVERIFY(!m_session->PreviousOffered());
    }

    void previousGoesBackAlongTheOrderTaken()
    {
        OpenInRandomOrder(NumberedItems(9));
        QList<int> taken{ShownNumber()};
        taken += NextTimes(4);
        for (int i = 3; i >= 0; --i) {
            QVERIFY(m_session->PreviousOffered());
            m_session->Previous();
            QCOMPARE(ShownNumber(), taken[i]);
        }
        QVERIFY(!m_session->PreviousOffered());
        m_session->Next();
        QCOMPARE(ShownNumber(), taken[1]);
        m_session->First();
        QCOMPARE(ShownNumber(), taken[0]);
        QVERIFY(!m_session->PreviousOffered());
    }

    void aRestartGoesOnWithThePassWhereItWasLeft()
    {
        Store(u"StartUp"_s, 1);
        OpenInRandomOrder(NumberedItems(8));
        QList<int> before{ShownNumber()};
        before += NextTimes(2);
        m_session->StoreDeckAndPosition();
        QCOMPARE(Stored(u"RandomPlace"_s).toInt(), 2);
        QCOMPARE(Stored(u"RandomCount"_s).toInt(), 8);

        Start();                                             // the next run
        QCOMPARE(Text(), u"item %1\n"_s.arg(before.back())); // the same item at once
        QTRY_VERIFY(m_session->Random().Ready());
        QCOMPARE(ShownNumber(), before.back());
        QVERIFY(m_session->PreviousOffered());
        const QList<int> after = NextTimes(5);
        QCOMPARE(Sorted(before + after), OneToN(8)); // the rest of the same pass
    }

    void automaticStepsLeaveTheWayBackAsItWas()
    {
        StartOn(u"deck.txt"_s, Facts(3));
        m_session->StepOn();
        QCOMPARE(Shown(), FactItem(2));
        QVERIFY(!m_session->PreviousOffered());
        m_session->Next();
        QVERIFY(m_session->PreviousOffered());
    }

    // Revealing by hand is offered on a masked item, and waits while
    // automatic display shows the originals itself.
    void revealingIsOfferedWhileTheLearnerMayReveal_data()
    {
        QTest::addColumn<int>("dispMode");
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("offered");
        QTest::newRow("masked") << 0 << Facts(3) << u""_s << true;
        QTest::newRow("shown as it is") << 1 << Facts(3) << u""_s << false;
        QTest::newRow("a deck without items") << 0 << Comment << u""_s << false;
        QTest::newRow("automatic display") << 0 << Facts(3) << u"J"_s << true;
        QTest::newRow("automatic display showing originals") << 0 << Facts(3) << u"JK"_s << false;
        QTest::newRow("originals off again") << 0 << Facts(3) << u"JKK"_s << true;
        QTest::newRow("automatic display stopped") << 0 << Facts(3) << u"JKJ"_s << true;
    }

    void revealingIsOfferedWhileTheLearnerMayReveal()
    {
        QFETCH(int, dispMode);
        QFETCH(QByteArray, deck);
        QFETCH(QString, moves);
        QFETCH(bool, offered);
        Store(u"DispMode"_s, dispMode);
        StartOn(u"deck.txt"_s, deck);
        Do(moves);
        QCOMPARE(m_session->OriginalOffered(), offered);
    }

    // --- Resuming ---

    // Only the first opening of a run resumes; the stored choice stays.
    void aRunResumesOnlyAtItsFirstOpening_data()
    {
        QTest::addColumn<int>("startUp");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("resumed, then reopened") << 1 << u"reopen"_s << FactItem(3) << FactItem(1);
        QTest::newRow("resumed, then another deck")
            << 1 << u"change"_s << FactItem(3) << Fact(7).chopped(2) + "\n";
        QTest::newRow("resumed, then edited and shown again")
            << 1 << u"edit"_s << FactItem(3) << FactItem(1);
        QTest::newRow("a deck handed over at start")
            << 1 << u"handed"_s << FactItem(1) << FactItem(1);
        QTest::newRow("not resumed") << 0 << u"reopen"_s << FactItem(1) << FactItem(1);
    }

    void aRunResumesOnlyAtItsFirstOpening()
    {
        QFETCH(int, startUp);
        QFETCH(QString, then);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, after);
        WriteFile(u"deck.txt"_s, Facts(4));
        WriteFile(u"other.txt"_s, Fact(7) + Fact(8));
        StoreDeck(Path("deck.txt"));
        Store(u"StartUp"_s, startUp);
        Start();
        Do(u">>Q"_s); // the run ends on fact 3

        m_session.reset();
        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        LoadSettings(*m_settings, *m_store);
        m_session = std::make_unique<StudySession>(*m_settings, *m_store, *m_platform);
        if (then == u"handed"_s)
            m_session->StartWithDeck(Path("deck.txt"));
        m_session->OpenDeck();
        QCOMPARE(Shown(), first);
        if (then == u"reopen"_s || then == u"handed"_s) {
            m_session->Reopen();
        } else if (then == u"change"_s) {
            m_session->ChangeDeck(Path("other.txt"));
        } else {
            m_session->CloseForEditing();
            QCOMPARE(m_session->State(), DeckState::OutForEditing);
            QVERIFY(m_session->Item().Raw.empty());
            m_session->Reopen();
        }
        QCOMPARE(Shown(), after);
        QCOMPARE(m_session->State(), DeckState::Shown);
        // The settings hold what is stored, whatever this run opened.
        QCOMPARE(m_settings->StartUp, startUp);
    }

    // --- Uncovering ---

    void oneBlankAtATime_data()
    {
        QTest::addColumn<int>("maskWidth");
        QTest::addColumn<QStringList>("steps"); // masked, then after each "."
        QTest::newRow("a symbol per two bytes")
            << 0
            << QStringList{
                   Sjis(Square + Square + And + Square + Square + And + Square + Square + "\n"),
                   Sjis(Tokyo + And + Square + Square + And + Square + Square + "\n"),
                   Sjis(Tokyo + And + Osaka + And + Square + Square + "\n"),
                   Sjis(Tokyo + And + Osaka + And + Kyoto + "\n")};
        QTest::newRow("three symbols a piece")
            << 1
            << QStringList{Sjis(Three + And + Three + And + Three + "\n"),
                           Sjis(Tokyo + And + Three + And + Three + "\n"),
                           Sjis(Tokyo + And + Osaka + And + Three + "\n"),
                           Sjis(Tokyo + And + Osaka + And + Kyoto + "\n")};
    }

    void oneBlankAtATime()
    {
        QFETCH(int, maskWidth);
        QFETCH(QStringList, steps);
        Store(u"MaskWidth"_s, maskWidth);
        StartOn(u"deck.txt"_s, Open + Tokyo + Close + And + Open + Osaka + Close + And + Open +
                                   Kyoto + Close + "\r\nsecond\r\n");
        int uncovered = 0;
        connect(m_session.get(), &StudySession::ItemUncovered, this, [&uncovered] { ++uncovered; });
        QCOMPARE(Text(), steps[0]);
        for (qsizetype i = 1; i < steps.size(); ++i) {
            QCOMPARE(uncovered, 0);
            m_session->UncoverNextBlank();
            QCOMPARE(Text(), steps[i]);
            QCOMPARE(m_session->Card().Uncovered, std::size_t(i));
        }
        QCOMPARE(uncovered, 1);
        m_session->UncoverNextBlank(); // nothing more to uncover
        QCOMPARE(Text(), steps.back());
        QCOMPARE(uncovered, 1);

        // The next item begins covered; "&N" uncovers all, "." then nothing.
        m_session->First();
        QCOMPARE(Text(), steps[0]);
        m_session->UncoverNextBlank();
        m_session->ShowOriginal();
        QCOMPARE(Text(), steps.back());
        m_session->UncoverNextBlank();
        QCOMPARE(Text(), steps.back());
        QCOMPARE(uncovered, 2);
        QCOMPARE(QByteArray::fromStdString(m_session->Item().Original),
                 QByteArray(Tokyo + And + Osaka + And + Kyoto + "\n"));
    }

    // --- Check files ---

    void aCheckFileThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<QString>("blocked");
        QTest::newRow("check file") << 0 << u"CK980512.TXT"_s;
        QTest::newRow("stripped file") << 1 << u"TX980512.TXT"_s;
    }

    void aCheckFileThatCannotBeWrittenIsNamed()
    {
        QFETCH(int, strip);
        QFETCH(QString, blocked);
        Store(u"Strip"_s, strip);
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
        StartOn(u"deck.txt"_s, Facts(3));
        QVERIFY(QDir(m_dir->path()).mkdir(blocked)); // a folder where the file should be
        Do(u"B"_s);
        QCOMPARE(m_notices, (QList<StudyNotice>{{res::StringId::CheckFileNotWritten,
                                                 {QDir::toNativeSeparators(Path(blocked))}}}));
        QCOMPARE(Number(), u" No.  1 "_s);
    }

    void aMarkedItemGoesIntoTheDaysCheckFile()
    {
        m_platform->setNow(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
        StartOn(u"deck.txt"_s, Facts(3));
        Do(u">B"_s);
        QVERIFY(m_notices.isEmpty());
        QFile checkFile(Path("CK980512.TXT"));
        QVERIFY(checkFile.open(QIODevice::ReadOnly));
        QVERIFY(checkFile.readAll().contains(Fact(2)));
    }
};

QTEST_GUILESS_MAIN(StudySessionTest)
#include "StudySessionTest.moc"
