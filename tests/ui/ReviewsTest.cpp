// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "reviewstore/MachineId.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncLogLine.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/RandomOrder.h"
#include "support/LocalTimeZone.h"
#include "support/SmallMount.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// "fact n 「word n」", CR LF.
QByteArray Fact(int n)
{
    return "fact " + QByteArray::number(n) + " " + Open + "word " + QByteArray::number(n) + Close +
           "\r\n";
}

// Fact n as the reader reads it: its CR dropped.
QByteArray Item(int n)
{
    return Fact(n).chopped(2) + "\n";
}

QByteArray Facts(int count)
{
    QByteArray deck = Comment;
    for (int i = 1; i <= count; ++i)
        deck += Fact(i);
    return deck;
}

// Comment lines of about `bytes` bytes.
QByteArray Filler(int bytes)
{
    QByteArray filler;
    while (filler.size() < bytes)
        filler += "; a comment line that only takes room in the deck\r\n";
    return filler;
}

QDateTime Day(int day, int hour = 9)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0));
}

} // namespace

// What the learner's moves record in the review store, and items due for
// review coming first.
class ReviewsTest : public CardWindowFixture
{
    Q_OBJECT

    QString StoreFile() const { return ReviewStore::DefaultFilePath(); }

    // Reads the store's file as another program would.
    QList<QVariant> Column(const QString &statement) const
    {
        QList<QVariant> values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
            db.setDatabaseName(StoreFile());
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(statement);
                while (query.next())
                    values.append(query.value(0));
            }
        }
        QSqlDatabase::removeDatabase(u"look"_s);
        return values;
    }

    QList<int> Ratings() const
    {
        QList<int> ratings;
        if (QFile::exists(StoreFile()))
            for (const QVariant &value : Column(u"SELECT rating FROM review ORDER BY id"_s))
                ratings.append(value.toInt());
        return ratings;
    }

    QByteArray Shown() const { return QByteArray::fromStdString(m_card->Item().Raw); }
    QString DueTip() const
    {
        return qobject_cast<QLabel *>(m_card->Control(Id::ItemNumber))->toolTip();
    }

    // The learner's moves, a letter each: N reveal, . the next blank, B
    // mark, > next, < previous, M first, J automatic display on or off, T a
    // tick of its timer, K its originals on or off, Q quit.
    void Do(const QString &moves)
    {
        for (const QChar move : moves) {
            switch (move.unicode()) {
            case 'N':
                Click(Id::ShowOriginal);
                break;
            case '.':
                m_card->OnUncoverNextBlank();
                break;
            case 'B':
                Click(Id::AddToCheckFile);
                break;
            case '>':
                Click(Id::Next);
                break;
            case '<':
                Click(Id::Previous);
                break;
            case 'M':
                Click(Id::First);
                break;
            case 'J':
                if (!Button(Id::AutoManual)->isChecked())
                    m_platform->queueStartTimer(true);
                Click(Id::AutoManual);
                break;
            case 'K':
                Click(Id::AutoShowsOriginal);
                break;
            case 'T':
                m_platform->tickTimers();
                break;
            case 'Q':
                Click(Id::Quit);
                break;
            default:
                QFAIL("no such move");
            }
        }
    }

    // A day of study: the window opened on the deck at `day`, the moves,
    // and quitting.
    void StudyDay(int day, const QString &moves)
    {
        m_platform->setNow(Day(day));
        ShowCard();
        Do(moves + u'Q');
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

    // The learner chooses deck.txt again in the window open.
    void ChooseTheDeckAgain()
    {
        m_platform->queueOpenFile(Path("deck.txt"));
        m_card->OnOK();
    }

private Q_SLOTS:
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
        OpenCard(u"deck.txt"_s, "one " + Open + "a" + Close + " and " + Open + "b" + Close +
                                    "\r\ntwo " + Open + "c" + Close + "\r\nno brackets here\r\n");
        Do(moves + u'Q');
        QCOMPARE(Ratings(), ratings);
    }

    void linesShownAsTheyAreAreNoReviews()
    {
        Store(u"DispMode"_s, 1);
        OpenCard(u"deck.txt"_s, Facts(3));
        QVERIFY(!Button(Id::ShowOriginal)->isEnabled());
        Do(u".B>.>Q"_s);
        QCOMPARE(Ratings(), QList<int>());
    }

    void theReviewIsWrittenBeforeTheNextItemShows()
    {
        OpenCard(u"deck.txt"_s, Facts(3));
        Do(u"N"_s);
        QCOMPARE(Ratings(), QList<int>());
        Do(u">"_s);
        QCOMPARE(Ratings(), QList<int>{3});
        QCOMPARE(Column(u"SELECT deck_path FROM item"_s).value(0).toString(),
                 QFileInfo(Path("deck.txt")).canonicalFilePath());
    }

    void aReviewBelongsToTheDeckItWasShownIn()
    {
        WriteFile(u"other.txt"_s, Fact(5));
        OpenCard(u"deck.txt"_s, Facts(3));
        Do(u"N"_s);
        m_card->ChangeDeck(Path("other.txt"));
        QCOMPARE(Shown(), Item(5));
        QCOMPARE(Column(u"SELECT deck_path FROM item"_s).value(0).toString(),
                 QFileInfo(Path("deck.txt")).canonicalFilePath());
    }

    void anItemKeepsItsMemoryWhereverItsTextIs()
    {
        OpenCard(u"deck.txt"_s, Facts(3));
        Do(u">NB>Q"_s); // fact 2, not known: into the check file
        // The check file, studied as a deck: its first item is the header
        // of the run.
        const QStringList checkFiles = QDir(m_dir->path()).entryList({u"CK*"_s});
        QCOMPARE(checkFiles.size(), 1);
        StoreDeck(Path(checkFiles.front()));
        ShowCard();
        Do(u">"_s);
        QCOMPARE(Shown(), Item(2));
        Do(u"N>Q"_s);
        // Another deck, where it is the last line, without a line end.
        OpenCard(u"other.txt"_s, Fact(7) + Fact(2).chopped(2));
        Do(u">N>Q"_s);
        // The deck with lines edited and added around it.
        OpenCard(u"deck.txt"_s, Fact(8) + Fact(2) + Comment + Fact(9));
        Do(u">N>Q"_s);
        QCOMPARE(Column(u"SELECT reps FROM item"_s), QList<QVariant>{4});
        QCOMPARE(Column(u"SELECT deck_path FROM item"_s).value(0).toString(),
                 QFileInfo(Path("deck.txt")).canonicalFilePath());
        // Its own text edited: it starts afresh.
        OpenCard(u"deck.txt"_s, Fact(8) + "fact 2 " + Open + "word two" + Close + "\r\n");
        Do(u">N>Q"_s);
        QCOMPARE(Column(u"SELECT reps FROM item ORDER BY id"_s), (QList<QVariant>{4, 1}));
    }

    void failedItemsComeBackFirstAndKnownOnesLater()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        // Day 1: facts 2 and 4 are not known.
        StudyDay(1, u"N>NB>N>NB>N>"_s);
        QCOMPARE(Ratings(), (QList<int>{3, 1, 3, 1, 3}));

        // Day 2: they come first, marked as reviews, then the deck from its
        // first item.
        m_platform->setNow(Day(2));
        ShowCard();
        QCOMPARE(Shown(), Item(2));
        QCOMPARE(Number(), res::LoadString(res::StringId::DueItemNumber));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
        QVERIFY(!Button(Id::Previous)->isEnabled());
        Do(u"N>"_s);
        QCOMPARE(Shown(), Item(4));
        QCOMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(1));
        QVERIFY(Button(Id::Previous)->isEnabled());
        Do(u"<"_s);
        QCOMPARE(Shown(), Item(2));
        Do(u">N>"_s);
        QCOMPARE(Shown(), Item(1));
        QCOMPARE(Number(), u" No.  1 "_s);
        QVERIFY(!Button(Id::Previous)->isEnabled());
        QVERIFY(!m_card->ShowsDueItems());
        Do(u"Q"_s);

        // Day 3: nothing is due; the deck opens as ever.
        m_platform->setNow(Day(3));
        ShowCard();
        QCOMPARE(Shown(), Item(1));
        Do(u"Q"_s);

        // Day 4: the facts known on day 1 are due now, in the order they
        // were reviewed; those failed on day 1 wait for a later day.
        m_platform->setNow(Day(4));
        ShowCard();
        QList<QByteArray> shown{Shown()};
        for (int i = 0; i < 3; ++i) {
            Do(u"N>"_s);
            shown.append(Shown());
        }
        QCOMPARE(shown, (QList<QByteArray>{Item(1), Item(3), Item(5), Item(1)}));
        QCOMPARE(Number(), u" No.  1 "_s);
        Do(u"Q"_s);

        // With the option off the deck opens as ever, due items or not.
        Store(u"DueFirst"_s, 0);
        m_platform->setNow(Day(9));
        ShowCard();
        QCOMPARE(Shown(), Item(1));
        QCOMPARE(DueTip(), QString());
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
        ShowCard();
        Do(u"N>NB>Q"_s); // fact 2 failed

        m_platform->setNow(inZone(notDue));
        ShowCard();
        QCOMPARE(Shown(), Item(1));
        Do(u"Q"_s);

        m_platform->setNow(inZone(nextDay));
        ShowCard();
        QCOMPARE(Shown(), Item(2));
        Do(u"Q"_s);
    }

    // A window left open overnight: the deck chosen again the next morning
    // brings the items due that day, and counts them.
    void aWindowOpenOvernightKnowsTheNewDay()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        m_platform->setNow(Day(1, 23));
        ShowCard();
        Do(u"N>NB>N>NB>N>"_s);
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(0));

        m_platform->setNow(Day(2, 23));
        m_platform->queueOpenFile(Path("deck.txt"));
        m_card->OnOK();
        QCOMPARE(Shown(), Item(2));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
    }

    // The day the window knows ends at midnight, to the millisecond: the
    // items failed yesterday are due from then on.
    void theDayEndsAtMidnight_data()
    {
        QTest::addColumn<QDateTime>("reopened");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("due");
        QTest::newRow("the last moment of the day")
            << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59, 999)) << Item(1) << 0;
        QTest::newRow("midnight") << Day(2, 0) << Item(2) << 2;
        QTest::newRow("a week later") << Day(8, 0) << Item(2) << 5;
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
        ShowCard();
        Do(u"N>NB>N>NB>N>"_s);
        QCOMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(0));

        m_platform->setNow(reopened);
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), first);
        QCOMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(due));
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
        ShowCard();
        QCOMPARE(Shown(), Item(2));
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
        QCOMPARE(Shown(), Item(4));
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
        ShowCard();
        QCOMPARE(Shown(), Item(2));
        QVERIFY(QFile::remove(Path("deck.txt")));
        QVERIFY(QFile::link(Path("b.txt"), Path("deck.txt")));
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), Item(7));
        QCOMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(1));
    }

    // Reviews of the day change what is due: the deck chosen again shows the
    // first item still due, and counts those left.
    void reviewsOfTheDayShowWhenTheDeckOpensAgain_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("due");
        QTest::newRow("nothing reviewed") << QString() << Item(2) << 2;
        QTest::newRow("stepped over: no review") << u">"_s << Item(2) << 2;
        QTest::newRow("the first known now") << u"N>"_s << Item(4) << 1;
        QTest::newRow("the first failed again") << u"NB>"_s << Item(4) << 1;
        QTest::newRow("both known now") << u"N>N>"_s << Item(1) << 0;
    }

    void reviewsOfTheDayShowWhenTheDeckOpensAgain()
    {
        QFETCH(QString, moves);
        QFETCH(QByteArray, first);
        QFETCH(int, due);
        StudyFiveFactsFailingTwoAndFour();
        m_platform->setNow(Day(2));
        ShowCard();
        QCOMPARE(Shown(), Item(2));
        Do(moves);

        ChooseTheDeckAgain();
        QCOMPARE(Shown(), first);
        QCOMPARE(m_card->ShowsDueItems(), due > 0);
        QCOMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(due));
    }

    // Another program writes to the store while the window is open: a
    // moment after the deck opens the count follows, and so do the due items
    // still to come.
    void writesOfAnotherProgramAreSeenAfterTheDeckOpens()
    {
        StudyFiveFactsFailingTwoAndFour();
        const QByteArray deck = Facts(5);
        m_platform->setNow(Day(2));
        ShowCard();
        QCOMPARE(Shown(), Item(2));
        QCOMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));

        {
            ReviewStore other(StoreFile());
            const QString deckKey = ReviewStore::DeckPathKey(Path("deck.txt"));
            const auto fingerprint = [](int n) {
                return deck::LineFingerprintOf(Item(n).toStdString());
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
        QCOMPARE(Shown(), Item(2));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(3));
        QList<QByteArray> shown;
        for (int i = 0; i < 3; ++i) {
            Do(u">"_s);
            shown.append(Shown());
        }
        QCOMPARE(shown, (QList<QByteArray>{Item(5), Item(3), Item(1)}));
    }

    // Another machine's reviews in the sync folder are read behind the
    // window once it has shown, never before: the count follows, the next
    // opening of the deck shows its failed items first, and this machine's
    // reviews go to its own log.
    void anotherMachinesReviewsArriveAfterTheWindowShows()
    {
        Store(u"DueFirst"_s, 1);
        const QString folder = Path("sync");
        Store(u"SyncFolder"_s, folder);
        QVERIFY(QDir().mkpath(folder));
        QByteArray log = synclog::HeaderLine(u"other"_s, u"laptop"_s);
        int seq = 0;
        for (const int fact : {5, 3, 1}) {
            LoggedReview review;
            review.Seq = ++seq;
            review.UtcMs = Day(1, 10 + seq).toMSecsSinceEpoch();
            review.OffsetMinutes = Day(1).offsetFromUtc() / 60;
            review.Rating = fact == 1 ? 3 : 1;
            review.Item = deck::LineFingerprintOf(Item(fact).toStdString());
            review.DeckName = u"deck.txt"_s;
            log += synclog::ReviewLine(u"other"_s, review);
        }
        WriteFile(u"sync/reviews-other.log"_s, log);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        m_platform->setNow(Day(2));

        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        m_card = std::make_unique<CCardDlg>(*m_settings, *m_store, *m_platform);
        QTest::qWait(200);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"reviews-other.log"_s});
        QVERIFY(Ratings().isEmpty());

        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
        QTRY_COMPARE(Ratings(), (QList<int>{1, 1, 3}));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
        ChooseTheDeckAgain();
        QCOMPARE(Shown(), Item(5));
        Do(u"N>"_s);
        QCOMPARE(Shown(), Item(3));
        const QString ownLog =
            QDir(folder).filePath(u"reviews-%1.log"_s.arg(machineid::Load(StoreFile())));
        const auto ownLines = [&ownLog] {
            QFile file(ownLog);
            return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
        };
        QTRY_COMPARE(ownLines(), 2); // the header and the review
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
        ShowCard();
        QCOMPARE(Shown(), Item(2));
        Do(u">"_s);
        QCOMPARE(Shown(), Item(4));
        Do(u">"_s);
        QCOMPARE(Shown(), Item(1));
        // The store no longer counts the old fact 3 as due in the deck.
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
    }

    void randomOrderFollowsTheDueItems()
    {
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(6));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u">NB>"_s);
        Store(u"RandomOrder"_s, 1);
        m_platform->setNow(Day(2));
        ShowCard();
        QTRY_VERIFY(m_card->Random().Ready());
        QCOMPARE(Shown(), Item(2));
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

    void aStoreThatCannotBeUsedNeverStopsTheStudy_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("dueFirst");
        QTest::addColumn<int>("reason");
        QTest::newRow("damaged, due items first")
            << u"damaged"_s << 1 << res::StringId::ReviewStoreDamaged;
        QTest::newRow("damaged, the option off") << u"damaged"_s << 0 << 0;
        QTest::newRow("a folder that cannot be written, due items first")
            << u"read-only"_s << 1 << res::StringId::ReviewStoreCannotWrite;
        QTest::newRow("a folder that cannot be written, the option off")
            << u"read-only"_s << 0 << 0;
    }

    void aStoreThatCannotBeUsedNeverStopsTheStudy()
    {
        QFETCH(QString, store);
        QFETCH(int, dueFirst);
        QFETCH(int, reason);
        const QString folder = QFileInfo(StoreFile()).path();
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<SmallMount> mount;
        if (store == u"damaged"_s) {
            WriteFile(QDir(m_dir->path()).relativeFilePath(StoreFile()), QByteArray(4096, '\x42'));
        } else {
            mount = std::make_unique<SmallMount>(folder.toStdString(), "1m");
            if (!mount->Mounted() || !mount->MakeReadOnly())
                QSKIP("this system refuses to mount a folder that cannot be written");
        }
        const QByteArray before = QFile::exists(StoreFile()) ? [&] {
            QFile file(StoreFile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }()
                                                             : QByteArray();
        Store(u"DueFirst"_s, dueFirst);
        if (reason != 0)
            m_platform->queueMessageAnswer(MessageAnswer::Ok);
        OpenCard(u"deck.txt"_s, Facts(3));
        // The deck in its own order, and the study goes on.
        QCOMPARE(Shown(), Item(1));
        Do(u"N>NB>N>"_s);
        QCOMPARE(Shown(), Item(1));

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        if (reason == 0) {
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.front().text,
                     res::LoadString(res::StringId::ReviewStoreUnusable)
                         .arg(QDir::toNativeSeparators(StoreFile()), res::LoadString(reason)));
        }
        // Marked items reach the check file all the same, and the store is
        // as it was.
        QVERIFY(!QDir(m_card->CheckFileFolder()).entryList({u"CK*"_s}).isEmpty());
        if (!before.isEmpty()) {
            QFile file(StoreFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        m_card.reset();
    }
};

QTEST_MAIN(ReviewsTest)
#include "ReviewsTest.moc"
