// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionFixture.h"

#include "deck/ItemFingerprint.h"
#include "review/FsrsScheduler.h"
#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/LocalTimeZone.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Items due for review through the session: the day they come back, in
// the local time zone, decks that changed or moved between openings, and
// reviews another program wrote.
class DueItemsTest : public SessionFixture
{
    Q_OBJECT

    static QList<int> StringIds(const QList<StudyNotice> &notices)
    {
        QList<int> ids;
        for (const StudyNotice &notice : notices)
            ids.append(notice.StringId);
        return ids;
    }

    // Day 1 with due items first: the deck of facts 1 to 5 studied, facts 2
    // and 4 failed.
    void StudyFiveFactsFailingTwoAndFour()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u"N>NB>N>NB>N>"_s);
    }

    // The learner chooses deck.txt again in the run.
    void ChooseTheDeckAgain() { m_session->ChangeDeck(Path("deck.txt")); }

private Q_SLOTS:
    // A new learner's reviews change the order from the next day on, unless
    // the settings file says the option is off; the first time, the
    // learner is told, and never again.
    void aNewLearnersReviewsBringDueItemsFirst_data()
    {
        QTest::addColumn<QVariant>("dueFirst"); // as stored; none: nothing stored
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("due"); // -1: no count
        QTest::newRow("nothing stored") << QVariant() << FactItem(2) << 1;
        QTest::newRow("stored on") << QVariant(1) << FactItem(2) << 1;
        QTest::newRow("stored off") << QVariant(0) << FactItem(1) << -1;
    }

    void aNewLearnersReviewsBringDueItemsFirst()
    {
        QFETCH(QVariant, dueFirst);
        QFETCH(QByteArray, first);
        QFETCH(int, due);
        ForgetStoredOptions();
        if (dueFirst.isValid())
            Store(u"DueFirst"_s, dueFirst);
        WriteFile(u"deck.txt"_s, Facts(3));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u"N>NB>N>"_s); // fact 2 failed
        QVERIFY(m_notices.isEmpty());

        // The program's start: the notice comes once the card is painted.
        m_platform->setNow(Day(2));
        Start(true);
        QCOMPARE(Shown(), first);
        QVERIFY(m_notices.isEmpty());
        m_session->FirstCardPainted();
        QCOMPARE(m_dueCount, due < 0 ? std::nullopt : std::optional<int>(due));
        const QList<int> told = {res::StringId::DueFirstIntroduced};
        QCOMPARE(StringIds(m_notices), due < 0 ? QList<int>() : told);
        Do(u"Q"_s);

        // Another day with an item due: nothing more is said of it.
        StudyDay(2, u"NB>Q"_s);
        m_platform->setNow(Day(3));
        Start();
        QCOMPARE(Shown(), first);
        QVERIFY(m_notices.isEmpty());
    }

    void aReviewBelongsToTheDeckItWasShownIn()
    {
        WriteFile(u"other.txt"_s, Fact(5));
        StartOn(u"deck.txt"_s, Facts(3));
        Do(u"N"_s);
        m_session->ChangeDeck(Path("other.txt"));
        QCOMPARE(Shown(), FactItem(5));
        QCOMPARE(Column(u"SELECT deck_path FROM item"_s).value(0).toString(),
                 QFileInfo(Path("deck.txt")).canonicalFilePath());
    }

    void anItemKeepsItsMemoryWhereverItsTextIs()
    {
        StartOn(u"deck.txt"_s, Facts(3));
        Do(u">NB>Q"_s); // fact 2, not known: into the check file
        // The check file, studied as a deck: its first item is the header
        // of the run.
        const QStringList checkFiles = QDir(m_dir->path()).entryList({u"CK*"_s});
        QCOMPARE(checkFiles.size(), 1);
        StoreDeck(Path(checkFiles.front()));
        Start();
        Do(u">"_s);
        QCOMPARE(Shown(), FactItem(2));
        Do(u"N>Q"_s);
        // Another deck, where it is the last line, without a line end.
        StartOn(u"other.txt"_s, Fact(7) + Fact(2).chopped(2));
        Do(u">N>Q"_s);
        // The deck with lines edited and added around it.
        StartOn(u"deck.txt"_s, Fact(8) + Fact(2) + Comment + Fact(9));
        Do(u">N>Q"_s);
        QCOMPARE(Column(u"SELECT reps FROM item"_s), QList<QVariant>{4});
        QCOMPARE(Column(u"SELECT deck_path FROM item"_s).value(0).toString(),
                 QFileInfo(Path("deck.txt")).canonicalFilePath());
        // Its own text edited: it starts afresh.
        StartOn(u"deck.txt"_s, Fact(8) + "fact 2 " + Open + "word two" + Close + "\r\n");
        Do(u">N>Q"_s);
        QCOMPARE(Column(u"SELECT reps FROM item ORDER BY id"_s), (QList<QVariant>{4, 1}));
    }

    void aFailedItemComesBackTheNextDayAcrossAChangeOfTheClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("failed");  // local time in the zone
        QTest::addColumn<QDateTime>("notDue");  // later that day
        QTest::addColumn<QDateTime>("nextDay"); // the next morning
        const auto at = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2025, month, day), QTime(hour, minute));
        };
        // The clock is put back in the night to 26 October (Berlin) and to
        // 2 November (New York), forward to 30 March and to 9 March.
        QTest::newRow("Berlin, the long day")
            << "Europe/Berlin"_ba << at(10, 26, 0, 30) << at(10, 26, 23, 45) << at(10, 27, 7, 0);
        QTest::newRow("Berlin, before the short day")
            << "Europe/Berlin"_ba << at(3, 29, 23, 30) << at(3, 29, 23, 50) << at(3, 30, 7, 0);
        QTest::newRow("New York, the long day")
            << "America/New_York"_ba << at(11, 2, 0, 30) << at(11, 2, 23, 45) << at(11, 3, 7, 0);
        QTest::newRow("New York, before the short day")
            << "America/New_York"_ba << at(3, 8, 23, 30) << at(3, 8, 23, 50) << at(3, 9, 7, 0);
    }

    // Days of 23 or 25 hours: a fact failed comes first on the next
    // calendar day, neither the same evening nor a day late.
    void aFailedItemComesBackTheNextDayAcrossAChangeOfTheClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, failed);
        QFETCH(QDateTime, notDue);
        QFETCH(QDateTime, nextDay);
        const LocalTimeZone local(zone);
        // Made in the zone: the row's fields were made before it was set.
        const auto inZone = [](const QDateTime &time) {
            return QDateTime(time.date(), time.time());
        };
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(3));
        StoreDeck(Path("deck.txt"));
        m_platform->setNow(inZone(failed));
        Start();
        Do(u"N>NB>Q"_s); // fact 2 failed

        m_platform->setNow(inZone(notDue));
        Start();
        QCOMPARE(Shown(), FactItem(1));
        Do(u"Q"_s);

        m_platform->setNow(inZone(nextDay));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        Do(u"Q"_s);
    }

    // A session left open overnight: the deck chosen again the next morning
    // brings the items due that day, and counts them.
    void aWindowOpenOvernightKnowsTheNewDay()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        m_platform->setNow(Day(1, 23));
        Start();
        Do(u"N>NB>N>NB>N>"_s);
        QTRY_COMPARE(m_dueCount, std::optional<int>(0));

        m_platform->setNow(Day(2, 23));
        m_session->ChangeDeck(Path("deck.txt"));
        QCOMPARE(Shown(), FactItem(2));
        QTRY_COMPARE(m_dueCount, std::optional<int>(2));
    }

    // The day the session knows ends at midnight, to the millisecond: the
    // items failed yesterday are due from then on.
    void theDayEndsAtMidnight_data()
    {
        QTest::addColumn<QDateTime>("reopened");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("due");
        QTest::newRow("the last moment of the day")
            << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59, 999)) << FactItem(1) << 0;
        QTest::newRow("midnight") << Day(2, 0) << FactItem(2) << 2;
        QTest::newRow("a week later") << Day(8, 0) << FactItem(2) << 5;
    }

    void theDayEndsAtMidnight()
    {
        QFETCH(QDateTime, reopened);
        QFETCH(QByteArray, first);
        QFETCH(int, due);
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        m_platform->setNow(Day(1, 0));
        Start();
        Do(u"N>NB>N>NB>N>"_s);
        QCOMPARE(m_dueCount, std::optional<int>(0));

        m_platform->setNow(reopened);
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), first);
        QCOMPARE(m_dueCount, std::optional<int>(due));
    }

    // The deck file changed between two openings on the same day: fact 2,
    // due, is no longer in it, although a line of its length stands where
    // it stood. The deck is read afresh, and fact 4 comes first.
    void aDeckChangedBetweenOpeningsIsReadAfresh_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("written over") << false;
        QTest::newRow("replaced by a new file") << true;
    }

    void aDeckChangedBetweenOpeningsIsReadAfresh()
    {
        QFETCH(bool, replaced);
        StudyFiveFactsFailingTwoAndFour();
        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        const QDateTime written = QFileInfo(Path("deck.txt")).lastModified();

        QByteArray edited = Facts(5);
        edited.replace("word 2", "WORD 2");
        QCOMPARE(edited.size(), Facts(5).size());
        if (replaced) {
            WriteFile(u"deck.new"_s, edited);
            QFile::remove(Path("deck.txt"));
            QVERIFY(QFile::rename(Path("deck.new"), Path("deck.txt")));
        } else {
            WriteFile(u"deck.txt"_s, edited);
        }
        // Written within the same tick of the file system's clock as the
        // deck before it, the size alone could not tell.
        QFile file(Path("deck.txt"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written.addSecs(60), QFileDevice::FileModificationTime));
        file.close();

        ChooseTheDeckAgain();
        QCOMPARE(Shown(), FactItem(4));
    }

    // A deck named through a link that names another deck now: its items
    // due are that deck's.
    void aLinkThatNamesAnotherDeckNowBringsItsDueItems()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"a.txt"_s, Facts(5));
        QByteArray other = Comment;
        for (int i = 6; i <= 9; ++i)
            other += Fact(i);
        WriteFile(u"b.txt"_s, other);
        QVERIFY(QFile::link(Path("b.txt"), Path("deck.txt")));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u"N>NB>N>N>"_s); // fact 7 failed, in b.txt
        QVERIFY(QFile::remove(Path("deck.txt")));
        QVERIFY(QFile::link(Path("a.txt"), Path("deck.txt")));
        StudyDay(1, u"N>NB>N>N>N>"_s); // fact 2 failed, in a.txt

        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        QVERIFY(QFile::remove(Path("deck.txt")));
        QVERIFY(QFile::link(Path("b.txt"), Path("deck.txt")));
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), FactItem(7));
        QCOMPARE(m_dueCount, std::optional<int>(1));
    }

    // Reviews of the day change what is due: the deck chosen again shows the
    // first item still due, and counts those left.
    void reviewsOfTheDayShowWhenTheDeckOpensAgain_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("due");
        QTest::newRow("nothing reviewed") << QString() << FactItem(2) << 2;
        QTest::newRow("stepped over: no review") << u">"_s << FactItem(2) << 2;
        QTest::newRow("the first known now") << u"N>"_s << FactItem(4) << 1;
        QTest::newRow("the first failed again") << u"NB>"_s << FactItem(4) << 1;
        QTest::newRow("both known now") << u"N>N>"_s << FactItem(1) << 0;
    }

    void reviewsOfTheDayShowWhenTheDeckOpensAgain()
    {
        QFETCH(QString, moves);
        QFETCH(QByteArray, first);
        QFETCH(int, due);
        StudyFiveFactsFailingTwoAndFour();
        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        Do(moves);

        ChooseTheDeckAgain();
        QCOMPARE(Shown(), first);
        QCOMPARE(m_session->ShowsDueItems(), due > 0);
        QCOMPARE(m_dueCount, std::optional<int>(due));
    }

    // Passing the last item due says that today's reviews are done, when
    // they are, without a message that waits for the learner; the deck's own
    // order follows, and the next deck opened no longer says it.
    void passingTheLastDueItemSaysTodaysReviewsAreDone_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("told");
        QTest::newRow("both known now") << u"N>N>"_s << true;
        QTest::newRow("both failed again") << u"NB>NB>"_s << true;
        QTest::newRow("the last stepped over") << u"N>>"_s << false;
        QTest::newRow("on in the deck's order") << u"N>N>>>"_s << true;
        QTest::newRow("by automatic display") << u"J"_s << false;
    }

    void passingTheLastDueItemSaysTodaysReviewsAreDone()
    {
        QFETCH(QString, moves);
        QFETCH(bool, told);
        StudyFiveFactsFailingTwoAndFour();
        m_platform->setNow(Day(2));
        Start();
        Do(moves);
        if (m_session->Automatic().IsAutomatic())
            Do(u"TTTJ"_s);
        QVERIFY(!m_session->ShowsDueItems());
        QVERIFY(m_notices.isEmpty());
        QCOMPARE(m_session->DueItemsDone(), told);
        ChooseTheDeckAgain();
        QVERIFY(!m_session->DueItemsDone());
    }

    // A due item's review taken back: it is due again, counted, and shown
    // covered; the due items go on where the learner was.
    void aDueItemTakenBackIsDueAgain()
    {
        StudyFiveFactsFailingTwoAndFour();
        m_platform->setNow(Day(2));
        Start();
        Do(u"N>"_s);
        QCOMPARE(Shown(), FactItem(4));
        QCOMPARE(m_dueCount, std::optional<int>(1));
        Do(u"Z"_s);
        QCOMPARE(Shown(), FactItem(2));
        QCOMPARE(m_dueCount, std::optional<int>(2));
        QCOMPARE(Number(), res::LoadString(res::StringId::DueItemNumber));
        Do(u">"_s);
        QCOMPARE(Shown(), FactItem(4));
        Do(u">"_s);
        QCOMPARE(Shown(), FactItem(1));
        QVERIFY(!m_session->ShowsDueItems());
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), FactItem(2));
    }

    // The program's start shows the first due item at once, and counts the
    // due items once that card has been painted, only then.
    void theStartCountsTheDueItemsAfterTheFirstCardIsPainted()
    {
        StudyFiveFactsFailingTwoAndFour();
        m_platform->setNow(Day(2));
        Start(true);
        QCOMPARE(Shown(), FactItem(2));
        QVERIFY(m_session->ShowsDueItems());
        QCOMPARE(m_dueCount, std::nullopt);
        m_session->FirstCardPainted();
        QCOMPARE(m_dueCount, std::optional<int>(2));
        Do(u">"_s);
        QCOMPARE(Shown(), FactItem(4));
    }

    // Another program writes to the store while the session is open: a
    // moment after the deck opens the count follows, and so do the due items
    // still to come.
    void writesOfAnotherProgramAreSeenAfterTheDeckOpens()
    {
        StudyFiveFactsFailingTwoAndFour();
        const QByteArray deck = Facts(5);
        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        QCOMPARE(m_dueCount, std::optional<int>(2));

        {
            ReviewStore other(StoreFile());
            const QString deckKey = ReviewStore::DeckPathKey(Path("deck.txt"));
            const auto fingerprint = [](int n) {
                return deck::LineFingerprintOf(FactItem(n).toStdString());
            };
            const review::Scheduler scheduler;
            // Fact 4 known now, facts 5 and 3 failed yesterday.
            QVERIFY(other.Record({fingerprint(4), deckKey, deck.indexOf(Fact(4))},
                                 review::Rating::Easy, Day(2, 8), scheduler));
            QVERIFY(other.Record({fingerprint(5), deckKey, deck.indexOf(Fact(5))},
                                 review::Rating::Again, Day(1, 10), scheduler));
            QVERIFY(other.Record({fingerprint(3), deckKey, deck.indexOf(Fact(3))},
                                 review::Rating::Again, Day(1, 11), scheduler));
        }
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), FactItem(2));
        QTRY_COMPARE(m_dueCount, std::optional<int>(3));
        QList<QByteArray> shown;
        for (int i = 0; i < 3; ++i) {
            Do(u">"_s);
            shown.append(Shown());
        }
        QCOMPARE(shown, (QList<QByteArray>{FactItem(5), FactItem(3), FactItem(1)}));
    }

    void aDueItemIsFoundWhereverItMovedAndSkippedWhenGone_data()
    {
        QTest::addColumn<int>("moved");
        QTest::newRow("a line further down") << 60;
        QTest::newRow("far down the deck") << 600 * 1024;
    }

    void aDueItemIsFoundWhereverItMovedAndSkippedWhenGone()
    {
        QFETCH(int, moved);
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(4));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u">NB>NB>NB>"_s); // facts 2, 3 and 4 failed
        // Fact 3 edited (its memory stays with the old text, gone from the
        // deck), the others moved.
        WriteFile(u"deck.txt"_s, Filler(moved) + Fact(1) + Fact(2) + "fact 3 " + Open + "three" +
                                     Close + "\r\n" + Fact(4));

        m_platform->setNow(Day(2));
        Start();
        QCOMPARE(Shown(), FactItem(2));
        Do(u">"_s);
        QCOMPARE(Shown(), FactItem(4));
        Do(u">"_s);
        QCOMPARE(Shown(), FactItem(1));
        // The store no longer counts the old fact 3 as due in the deck.
        QTRY_COMPARE(m_dueCount, std::optional<int>(2));
    }
};

QTEST_GUILESS_MAIN(DueItemsTest)
#include "DueItemsTest.moc"
