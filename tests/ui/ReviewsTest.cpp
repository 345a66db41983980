// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"

#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/RandomOrder.h"
#include "support/LocalTimeZone.h"
#include "support/ReviewStoreFile.h"
#include "support/ScratchFileSystem.h"
#include "support/SmallMount.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Fact n as the reader reads it: its CR dropped.
QByteArray Item(int n)
{
    return FactItem(n);
}

// Comment lines of about `bytes` bytes.
QByteArray Filler(int bytes)
{
    QByteArray filler;
    while (filler.size() < bytes)
        filler += "; a comment line that only takes room in the deck\r\n";
    return filler;
}

} // namespace

// What the learner's moves record in the review store, and items due for
// review coming first.
class ReviewsTest : public CardWindowFixture
{
    Q_OBJECT

    QString StoreFile() const { return ReviewStore::DefaultFilePath(); }

    QList<QVariant> Column(const QString &statement) const
    {
        return ReviewStoreColumn(StoreFile(), statement);
    }
    QList<int> Ratings() const { return ReviewStoreRatings(StoreFile()); }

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

    // Facts 2, 3 and 4 are due; an edit takes fact 4 out and leaves the
    // others where they were. The count leaves it out as soon as the deck
    // opens, long before the learner comes to where it was.
    void theDueCountLeavesOutWhatAnEditRemoved_data()
    {
        QTest::addColumn<bool>("inTheWindow");
        QTest::addColumn<int>("moved"); // bytes added in front of the facts
        QTest::newRow("edited between two runs") << false << 0;
        QTest::newRow("edited between two runs, the rest moved a line") << false << 60;
        QTest::newRow("edited while the window is open (C, then X)") << true << 0;
    }

    void theDueCountLeavesOutWhatAnEditRemoved()
    {
        QFETCH(bool, inTheWindow);
        QFETCH(int, moved);
        Store(u"DueFirst"_s, 1);
        WriteFile(u"deck.txt"_s, Facts(5));
        StoreDeck(Path("deck.txt"));
        StudyDay(1, u">NB>NB>NB>"_s); // facts 2, 3 and 4 failed
        const QByteArray edited = Comment + Filler(moved) + Fact(1) + Fact(2) + Fact(3) + Fact(5);

        m_platform->setNow(Day(2));
        if (inTheWindow) {
            ShowCard();
            QCOMPARE(Shown(), Item(2));
            QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(3));
            m_platform->queueOpenDocument(true);
            Click(Id::EditDeck);
            WriteFile(u"deck.txt"_s, edited);
            Click(Id::Redisplay);
        } else {
            WriteFile(u"deck.txt"_s, edited);
            ShowCard();
        }
        QCOMPARE(Shown(), Item(2));
        QTRY_COMPARE(DueTip(), res::LoadString(res::StringId::DueToday).arg(2));
        QCOMPARE(Shown(), Item(2));
        Do(u">"_s);
        QCOMPARE(Shown(), Item(3));
        Do(u">"_s);
        QCOMPARE(Shown(), Item(1)); // the deck's own order
    }

    void aStoreThatCannotBeUsedNeverStopsTheStudy_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("dueFirst");
        QTest::addColumn<int>("reason");
        // The learner is told once, whatever the option: reviews are kept.
        QTest::newRow("damaged, due items first")
            << u"damaged"_s << 1 << res::StringId::ReviewStoreDamaged;
        QTest::newRow("damaged, the option off")
            << u"damaged"_s << 0 << res::StringId::ReviewStoreDamaged;
        QTest::newRow("a folder that cannot be written, due items first")
            << u"read-only"_s << 1 << res::StringId::ReviewStoreCannotWrite;
        QTest::newRow("a folder that cannot be written, the option off")
            << u"read-only"_s << 0 << res::StringId::ReviewStoreCannotWrite;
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
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueStartTimer(true); // to write the kept reviews
        OpenCard(u"deck.txt"_s, Facts(3));
        // The deck in its own order, and the study goes on.
        QCOMPARE(Shown(), Item(1));
        Do(u"N>NB>N>"_s);
        QCOMPARE(Shown(), Item(1));

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text,
                 res::LoadString(res::StringId::ReviewStoreUnusable)
                     .arg(QDir::toNativeSeparators(StoreFile()), res::LoadString(reason)));
        // Over the card window, once that is on screen.
        QCOMPARE(boxes.front().owner, m_card.get());
        QVERIFY(boxes.front().ownerOnScreen);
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

    // A full disk is called full wherever the store meets it: making the
    // store, opening one there at start, recording a review.
    void aFullDiskIsCalledFull_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("no store yet") << u"no store yet"_s;
        QTest::newRow("a store there, at start") << u"at start"_s;
        QTest::newRow("during study") << u"during study"_s;
    }

    void aFullDiskIsCalledFull()
    {
        QFETCH(QString, when);
        const QString folder = QFileInfo(StoreFile()).path();
        QVERIFY(QDir().mkpath(folder));
        ScratchFileSystem disk(folder.toStdString(), 1 << 20);
        if (!disk.Mounted())
            QSKIP("this system refuses to mount a small file system");
        if (when == u"no store yet"_s) {
            Store(u"DueFirst"_s, 1);
            WriteFile(u"deck.txt"_s, Facts(5));
            StoreDeck(Path("deck.txt"));
        } else {
            StudyFiveFactsFailingTwoAndFour();
            m_card.reset(); // the program ends, and the store is closed
        }
        if (when != u"during study"_s)
            QVERIFY(disk.FillLeaving("filler", 0));
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueStartTimer(true); // to write the kept reviews
        m_platform->setNow(Day(2));
        ShowCard();
        if (when == u"during study"_s)
            QVERIFY(disk.FillLeaving("filler", 0));
        Do(u"N>N>N>"_s);

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, res::LoadString(res::StringId::ReviewStoreUnusable)
                                         .arg(QDir::toNativeSeparators(StoreFile()),
                                              res::LoadString(res::StringId::ReviewStoreDiskFull)));
        m_card.reset();
    }

    // Reviews the store cannot take are kept, and written once it can take
    // them: at a tick of the timer, or at the end at the latest.
    void reviewsTheStoreCannotTakeAreKeptAndWrittenLater_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("dueFirst");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("reason");
        QTest::newRow("held by another program, the option off, written at a tick")
            << u"held"_s << 0 << true << res::StringId::ReviewStoreBusy;
        QTest::newRow("held by another program, due items first, written at a tick")
            << u"held"_s << 1 << true << res::StringId::ReviewStoreBusy;
        QTest::newRow("held by another program, written at the end")
            << u"held"_s << 0 << false << res::StringId::ReviewStoreBusy;
        // A copy kept elsewhere put in its place: the reviews from then on
        // go into the copy, none into the file that was open.
        QTest::newRow("a copy put in its place, written at a tick")
            << u"replaced"_s << 0 << true << res::StringId::ReviewStoreReplaced;
        QTest::newRow("a copy put in its place, written at the end")
            << u"replaced"_s << 1 << false << res::StringId::ReviewStoreReplaced;
    }

    void reviewsTheStoreCannotTakeAreKeptAndWrittenLater()
    {
        QFETCH(QString, store);
        QFETCH(int, dueFirst);
        QFETCH(bool, tick);
        QFETCH(int, reason);
        Store(u"DueFirst"_s, dueFirst);
        const QString copy = m_dir->filePath(u"copy.sqlite"_s);
        {
            // Two reviews of the learner, one in the copy.
            ReviewStore before(StoreFile());
            QVERIFY(before.Record({{7, 7}, u"/d/old.txt"_s, 0}, review::Rating::Again, Day(1),
                                  review::Scheduler()));
            ReviewStore kept(copy);
            QVERIFY(kept.Record({{8, 8}, u"/d/old.txt"_s, 0}, review::Rating::Again, Day(1),
                                review::Scheduler()));
        }
        m_platform->setNow(Day(2));
        OpenCard(u"deck.txt"_s, Facts(4));
        Do(u"N>"_s); // written

        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
        QSqlQuery hold;
        if (store == u"held"_s) {
            other.setDatabaseName(StoreFile());
            QVERIFY(other.open());
            hold = QSqlQuery(other);
            QVERIFY(hold.exec(u"BEGIN EXCLUSIVE"_s));
        } else {
            QVERIFY(::rename(QFile::encodeName(copy).constData(),
                             QFile::encodeName(StoreFile()).constData()) == 0);
        }
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueStartTimer(true);
        Do(u"NB>N>"_s); // kept: 2 again, 3 good

        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text,
                 res::LoadString(res::StringId::ReviewStoreUnusable)
                     .arg(QDir::toNativeSeparators(StoreFile()), res::LoadString(reason)));
        if (store == u"held"_s) {
            hold.exec(u"ROLLBACK"_s);
            hold = QSqlQuery();
            other.close();
        }
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"other"_s);
        QList<int> expected = store == u"held"_s ? QList<int>{1, 3, 1, 3} : QList<int>{1, 1, 3};
        if (tick) {
            m_platform->tickTimers();
            QCOMPARE(Ratings(), expected);
            Do(u"N>"_s); // written at once, no box
            expected.append(3);
        }
        m_card.reset();
        QCOMPARE(Ratings(), expected);
        QCOMPARE(m_platform->callsOf(FakePlatform::Kind::MessageBox).size(), 1);
        QCOMPARE(Column(u"PRAGMA integrity_check"_s).value(0).toString(), u"ok"_s);
    }
};

QTEST_MAIN(ReviewsTest)
#include "ReviewsTest.moc"
