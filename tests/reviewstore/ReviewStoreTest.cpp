// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStore.h"
#include "reviewstore/FirstDueRead.h"
#include "reviewstore/ReviewSchema.h"
#include "support/ReviewStoreFile.h"
#include "support/SmallMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <cstdio>

using namespace Qt::StringLiterals;
using review::Rating;

namespace {

// Checks a store of review results kept in an SQLite file: what a review writes, which items are
// due, and what happens when the file is damaged, replaced, locked or out of space. A test records
// reviews through ReviewStore with fixed local times, then compares the store's own answers with
// the file as a separate connection reads it through ValueIn. The expected memory and intervals
// come from the same scheduler that is handed to Record. The failure tests also compare the raw
// bytes before and after, since a refused write must leave the file as it was.
constexpr qint64 DayMs = 24 * 60 * 60 * 1000;

// Local time, on the hour. The hour matters where tests order items due on the same day or look at
// the gap between two calendar days; elsewhere 09:00 will do.
QDateTime At(int year, int month, int day, int hour = 9)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// The length and the hash together are the item's identity; the deck and the offset only say where
// it was seen. Tests that leave out the place get offset 0 of /d/a.txt, the deck most counts ask
// about.
ReviewedItem Item(std::uint32_t length, std::uint64_t hash, const QString &deck = u"/d/a.txt"_s,
                  std::int64_t offset = 0)
{
    return {{length, hash}, deck, offset};
}

// Reads the store's file as another program would: one value of a query.
QVariant ValueIn(const QString &file, const QString &statement)
{
    // Stays invalid when the open or the query fails, and then converts to 0 or to an empty
    // string. Only the first column of the first row is returned, so queries here join several
    // columns with || or sort the wanted row to the top.
    QVariant value;
    {
        // The connection and the query live in this inner block because Qt wants no handle left on
        // a connection when removeDatabase is called. The fixed name also has to be free again for
        // the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
        db.setDatabaseName(file);
        // Read-only, so that looking at the file cannot create it when it is missing or change
        // what a test is about to compare.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(u"look"_s);
    return value;
}

// Runs statements on file as another program would, in the journal it has.
void Run(const QString &file, const QStringList &statements)
{
    // QVERIFY returns from this function only: the calling test is marked as failed but runs on.
    QVERIFY(RunOnReviewStore(file, statements));
}

// Gives an empty array for a file that cannot be opened, so a file missing both before and after a
// step compares as equal.
QByteArray Contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A write of the store to one of the due items of a deck.
enum class Write
{
    Failed,        // due the next day: into the list
    Known,         // due days later: out of it
    ToAnotherDeck, // seen in another deck now: out of it
    Forgotten,     // gone from the deck: out of it
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init before each run. No test depends on what
// another left behind.
class ReviewStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Lies in a folder "data" that init does not create: the store has to make it with its first
    // write, and tests that put a file there themselves call mkpath first.
    QString m_file;
    review::Scheduler m_scheduler;

    QVariant Value(const QString &statement) const { return ValueIn(m_file, statement); }

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes the folder of
        // the test before.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_file = m_dir->filePath(u"data/reviews.sqlite"_s);
    }

    void theFirstReviewOfAnItem()
    {
        ReviewStore store(m_file);
        const QDateTime when = At(2024, 3, 1);
        const auto outcome = store.Record(Item(12, 0x1234), Rating::Good, when, m_scheduler);
        QVERIFY(outcome);
        // No memory and 0 elapsed days are what the store has to pass to the scheduler for an item
        // it has not seen.
        const auto expected = m_scheduler.Review(std::nullopt, 0, Rating::Good);
        QCOMPARE(outcome->Memory, expected.Memory);
        QCOMPARE(outcome->IntervalDays, expected.IntervalDays);

        QCOMPARE(Value(u"SELECT count(*) FROM item"_s).toInt(), 1);
        // The due time is the moment of the review plus whole days of 24 hours, not the start of a
        // day: an item failed at 09:00 with an interval of one day is due 24 hours later.
        QCOMPARE(Value(u"SELECT due_ms FROM item"_s).toLongLong(),
                 when.toMSecsSinceEpoch() + expected.IntervalDays * DayMs);
        QCOMPARE(Value(u"SELECT last_ms FROM item"_s).toLongLong(), when.toMSecsSinceEpoch());
        // State 2, one repetition and no lapse, joined into one string.
        QCOMPARE(Value(u"SELECT state || reps || lapses FROM item"_s).toString(), u"210"_s);
        QCOMPARE(Value(u"SELECT deck_path FROM item"_s).toString(), u"/d/a.txt"_s);
        // Rating 3, state 0 and 0 elapsed days. The log row keeps the state from before the
        // review, while the item row above already holds 2, the state after it. The stability in
        // the log is the one after the review.
        QCOMPARE(Value(u"SELECT rating || state || elapsed_days FROM review"_s).toString(),
                 u"300"_s);
        QCOMPARE(Value(u"SELECT stability FROM review"_s).toDouble(), expected.Memory.Stability);
    }

    // A review taken back leaves the store as it was before it: the log
    // without it, the item's memory, its place and the due items as they
    // were, or no item at all when the review made it.
    void aReviewTakenBackLeavesTheStoreAsItWas()
    {
        // Puts the rows of both tables into one string, so that a single comparison shows whether
        // the item fields named here or the ids in the log differ. ValueIn can return only one
        // value.
        const QString everything =
            u"SELECT (SELECT group_concat(stability || difficulty || state || due_ms || last_ms"
            " || reps || lapses || deck_path || deck_offset, '/') FROM item)"
            " || '|' || (SELECT group_concat(id || item_id || rating, '/') FROM review)"_s;
        ReviewStore store(m_file);
        RecordedReview first;
        QVERIFY(store.Record(Item(5, 7, u"/d/a.txt"_s, 10), Rating::Good, At(2024, 3, 1),
                             m_scheduler, &first));
        // An empty Before marks a review that created its item. TakeBack then has to delete the
        // item instead of restoring an earlier state.
        QVERIFY(!first.Before);
        QVERIFY(store.Record(Item(6, 8), Rating::Again, At(2024, 3, 1), m_scheduler));
        // Item 5, rated Good on 1 March, is due on the 4th, and item 6, rated Again, on the 2nd;
        // both come before 9 March.
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, At(2024, 3, 9).toMSecsSinceEpoch()), 2);
        const QString before = Value(everything).toString();

        RecordedReview second;
        // Changes the memory and the place at once: the item moves to /d/b.txt, so /d/a.txt keeps
        // one due item until the review is taken back.
        QVERIFY(store.Record(Item(5, 7, u"/d/b.txt"_s, 20), Rating::Again, At(2024, 3, 4),
                             m_scheduler, &second));
        QVERIFY(second.Before);
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, At(2024, 3, 9).toMSecsSinceEpoch()), 1);
        QVERIFY(store.TakeBack(second));
        QCOMPARE(Value(everything).toString(), before);
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, At(2024, 3, 9).toMSecsSinceEpoch()), 2);
        // Once is all: it is no longer in the log.
        QVERIFY(!store.TakeBack(second));

        // Works only now that the second review is gone, because a review with a later one of the
        // same item is refused. Item 6 and its log row have to survive.
        QVERIFY(store.TakeBack(first));
        QCOMPARE(Value(u"SELECT count(*) FROM item WHERE length = 5"_s).toInt(), 0);
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), 1);
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, At(2024, 3, 9).toMSecsSinceEpoch()), 1);
    }

    // A review of the item written after it (by another program) keeps it.
    void aReviewWithALaterOneIsNotTakenBack()
    {
        ReviewStore store(m_file);
        RecordedReview first;
        QVERIFY(store.Record(Item(5, 7), Rating::Good, At(2024, 3, 1), m_scheduler, &first));
        {
            // A second store on the same file stands for the other program. The refusal must
            // therefore rest on the log in the file, not on what the first store remembers
            // writing.
            ReviewStore other(m_file);
            QVERIFY(other.Record(Item(5, 7), Rating::Good, At(2024, 3, 2), m_scheduler));
        }
        QVERIFY(!store.TakeBack(first));
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), 2);
        QCOMPARE(Value(u"SELECT reps FROM item"_s).toInt(), 2);
    }

    // Only the dates count, not the hours: 23:00 to 06:00 is seven hours but one day. From 27
    // February to 2 March is four days, as 2024 is a leap year. A second review dated before the
    // first gives 0, never a negative number.
    void elapsedDaysAreCalendarDays_data()
    {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("second");
        QTest::addColumn<int>("days");
        QTest::newRow("the same day") << At(2024, 3, 1, 8) << At(2024, 3, 1, 22) << 0;
        QTest::newRow("late evening, next morning") << At(2024, 3, 1, 23) << At(2024, 3, 2, 6) << 1;
        QTest::newRow("across a month") << At(2024, 2, 27) << At(2024, 3, 2) << 4;
        QTest::newRow("the clock put back") << At(2024, 3, 5) << At(2024, 3, 1) << 0;
    }

    void elapsedDaysAreCalendarDays()
    {
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, second);
        QFETCH(int, days);
        ReviewStore store(m_file);
        const auto one = store.Record(Item(5, 7), Rating::Good, first, m_scheduler);
        const auto two = store.Record(Item(5, 7), Rating::Again, second, m_scheduler);
        QVERIFY(one && two);
        // The newest row has to come first, as ValueIn reads only one.
        QCOMPARE(Value(u"SELECT elapsed_days FROM review ORDER BY id DESC"_s).toInt(), days);
        // Shows that the same number of days that went into the log was also given to the
        // scheduler, together with the memory left by the first review.
        QCOMPARE(two->Memory, m_scheduler.Review(one->Memory, days, Rating::Again).Memory);
        QCOMPARE(Value(u"SELECT state FROM review ORDER BY id DESC"_s).toInt(), 2);
    }

    void theSameTextSharesItsMemoryAcrossDecks()
    {
        ReviewStore store(m_file);
        QVERIFY(store.Record(Item(9, 42, u"/d/a.txt"_s, 100), Rating::Good, At(2024, 3, 1),
                             m_scheduler));
        QVERIFY(store.Record(Item(9, 42, u"/d/CK240301.TXT"_s, 7), Rating::Again, At(2024, 3, 4),
                             m_scheduler));
        // Another text with the same hash but another length is another item.
        QVERIFY(store.Record(Item(10, 42), Rating::Good, At(2024, 3, 4), m_scheduler));
        QCOMPARE(Value(u"SELECT count(*) FROM item"_s).toInt(), 2);
        // Two repetitions and one lapse: the Good in one deck and the Again in the other were
        // added to the same item.
        QCOMPARE(Value(u"SELECT reps || lapses FROM item WHERE length = 9"_s).toString(), u"21"_s);
        // The path followed by the offset 7. The place is that of the latest review, so the item
        // is no longer filed under /d/a.txt at 100.
        QCOMPARE(Value(u"SELECT deck_path || deck_offset FROM item WHERE length = 9"_s).toString(),
                 u"/d/CK240301.TXT7"_s);
        QCOMPARE(Value(u"SELECT count(DISTINCT item_id) FROM review"_s).toInt(), 2);
    }

    // A lapse is a failure of an item that was already learned. Rated Again at its very first
    // review, an item has nothing to lose and the count stays 0; the shared text above, failed
    // after a Good, counts one.
    void aFirstFailureIsNoLapse()
    {
        ReviewStore store(m_file);
        QVERIFY(store.Record(Item(3, 3), Rating::Again, At(2024, 3, 1), m_scheduler));
        QCOMPARE(Value(u"SELECT lapses FROM item"_s).toInt(), 0);
    }

    void aHashWithItsTopBitSetComesBackWhole()
    {
        ReviewStore store(m_file);
        // SQLite integers are signed 64-bit numbers, so this hash is stored as a negative one. The
        // cast back has to restore the same bits, or the item would not be matched with its text
        // again.
        const std::uint64_t hash = 0xF123456789ABCDEFu;
        QVERIFY(store.Record(Item(999, hash), Rating::Again, At(2024, 3, 1), m_scheduler));
        QCOMPARE(Value(u"SELECT hash FROM item"_s).toLongLong(), static_cast<qint64>(hash));
        const auto due = store.DueItems(u"/d/a.txt"_s, At(2024, 3, 9).toMSecsSinceEpoch(), 10);
        QVERIFY(due && due->size() == 1);
        QCOMPARE(due->front().Fingerprint, (deck::ItemFingerprint{999, hash}));
    }

    void dueItemsOfADeckComeMostOverdueFirst()
    {
        ReviewStore store(m_file);
        // Failed items are due a day later, good first reviews three days later.
        QVERIFY(
            store.Record(Item(1, 1, u"/d/a.txt"_s, 10), Rating::Good, At(2024, 3, 1), m_scheduler));
        QVERIFY(store.Record(Item(2, 2, u"/d/a.txt"_s, 20), Rating::Again, At(2024, 3, 2),
                             m_scheduler));
        QVERIFY(store.Record(Item(3, 3, u"/d/a.txt"_s, 30), Rating::Again, At(2024, 3, 1),
                             m_scheduler));
        QVERIFY(store.Record(Item(4, 4, u"/d/b.txt"_s, 40), Rating::Again, At(2024, 3, 1),
                             m_scheduler));
        QVERIFY(
            store.Record(Item(5, 5, u"/d/a.txt"_s, 50), Rating::Good, At(2024, 3, 3), m_scheduler));
        // Midnight at the start of 5 March. Offset 30 is due on the 2nd, 20 on the 3rd and 10 on
        // the 4th; offset 50, rated Good on the 3rd, is due on the 6th and stays out.
        const qint64 endOfFourth = QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toMSecsSinceEpoch();

        const auto due = store.DueItems(u"/d/a.txt"_s, endOfFourth, 10);
        QVERIFY(due);
        QList<std::int64_t> offsets;
        for (const DueItem &item : *due)
            offsets.append(item.Offset);
        QCOMPARE(offsets, (QList<std::int64_t>{30, 20, 10}));
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfFourth), 3);
        QCOMPARE(store.CountDue(u"/d/b.txt"_s, endOfFourth), 1);
        QCOMPARE(store.CountDue(u"/d/c.txt"_s, endOfFourth), 0);

        // A page at a time.
        const auto first = store.DueItems(u"/d/a.txt"_s, endOfFourth, 2);
        QVERIFY(first && first->size() == 2);
        // The next page begins after the last item of the page before, handed over as a whole, not
        // after a number of rows. With pages of two, 30 and 20 come first and 10 is left.
        const auto rest = store.DueItems(u"/d/a.txt"_s, endOfFourth, 2, first->back());
        QVERIFY(rest && rest->size() == 1);
        QCOMPARE(rest->front().Offset, 10);

        // Gone from the deck: no longer due there.
        QVERIFY(store.ForgetPlaces({due->front().Id}));
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfFourth), 2);
    }

    // The first due item read ahead, without the store open, is the one the
    // open store gives: also one only another machine reviewed (filed under
    // the deck's bare name); and nothing when the file is of another version.
    void theFirstDueItemReadAheadIsTheStoresOwn_data()
    {
        QTest::addColumn<qint64>("bareNameDueMs"); // 0: no such item
        QTest::addColumn<int>("version");          // 0: the current one
        QTest::addColumn<bool>("readAhead");
        // Items 3 and 4 are both failed at the same moment here and so are due at the same time.
        // Reading ahead and the open store have to settle that tie alike.
        QTest::newRow("of the deck") << qint64(0) << 0 << true;
        // One millisecond after the epoch, before any other due time, so the item under the bare
        // name has to win.
        QTest::newRow("another machine's first") << qint64(1) << 0 << true;
        // 17:20 UTC on 2 March 2024, against 09:00 local time that day for item 3: the item under
        // the bare name takes part but is not expected to come first.
        QTest::newRow("another machine's later") << qint64(1'709'400'000'000) << 0 << true;
        QTest::newRow("an older file") << qint64(0) << 1 << false;
    }
    void theFirstDueItemReadAheadIsTheStoresOwn()
    {
        QFETCH(qint64, bareNameDueMs);
        QFETCH(int, version);
        QFETCH(bool, readAhead);
        const QString deck = u"/d/a.txt"_s;
        {
            ReviewStore store(m_file);
            QVERIFY(store.Record(Item(2, 2, deck, 20), Rating::Again, At(2024, 3, 2), m_scheduler));
            QVERIFY(store.Record(Item(3, 3, deck, 30), Rating::Again, At(2024, 3, 1), m_scheduler));
            QVERIFY(store.Record(Item(4, 4, deck, 40), Rating::Again, At(2024, 3, 1), m_scheduler));
        }
        QStringList statements;
        // Files item 4 under the name without its folder and gives it the due time of the row.
        if (bareNameDueMs != 0)
            statements << u"UPDATE item SET deck_path = 'a.txt', due_ms = %1 WHERE length = 4"_s
                              .arg(bareNameDueMs);
        if (version != 0)
            statements << u"PRAGMA user_version = %1"_s.arg(version);
        Run(m_file, statements);
        const qint64 endOfFourth = QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toMSecsSinceEpoch();

        const auto ahead = ReadFirstDueItem(m_file, deck, endOfFourth);
        QCOMPARE(ahead.has_value(), readAhead);
        // For a file of another version the empty answer is the whole test; there is no item to
        // compare below.
        if (version != 0)
            return;
        ReviewStore open(m_file);
        const auto first = open.DueItems(deck, endOfFourth, 1);
        QVERIFY(first && first->size() == 1);
        QCOMPARE(*ahead, *first);
        // The store answers with the item read ahead while it is not open.
        ReviewStore reading(m_file);
        // With the item already read, a request for one item of the same deck and time limit is
        // answered without opening the file, which IsOpen confirms afterwards.
        reading.ReadFirstDueAhead(deck, endOfFourth);
        QCOMPARE(reading.DueItems(deck, endOfFourth, 1), first);
        QVERIFY(!reading.IsOpen());
    }

    // The store keeps the due items in memory: a review through it is
    // counted the next time it is asked; one through another connection to
    // the file once the store has looked for writes of others.
    void aCountFollowsEveryWrite_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("reviewed through this store") << false;
        QTest::newRow("reviewed by another program") << true;
    }

    void aCountFollowsEveryWrite()
    {
        QFETCH(bool, elsewhere);
        ReviewStore store(m_file);
        ReviewStore other(m_file);
        // Both stores exist in both rows; only the one that writes differs. That way the same
        // steps show what a store knows of its own writes and what it has to find out about those
        // of others.
        ReviewStore &writer = elsewhere ? other : store;
        const qint64 endOfSecond = QDateTime(QDate(2024, 3, 3), QTime(0, 0)).toMSecsSinceEpoch();
        QVERIFY(store.Record(Item(1, 1), Rating::Again, At(2024, 3, 1), m_scheduler));
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond), 1);
        // Asked twice so that an answer given from memory is checked against the one before it.
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond), 1);

        // The store's own review must not be taken for a write of another program.
        QVERIFY(!store.OthersWrote());

        QVERIFY(writer.Record(Item(2, 2), Rating::Again, At(2024, 3, 1), m_scheduler));
        // Has to be asked before the count: this look is what makes the store notice a write
        // through another connection. It reports a write once, so the second call gives false.
        QCOMPARE(store.OthersWrote(), elsewhere);
        QVERIFY(!store.OthersWrote());
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond), 2);
        // Reviewed again on its day, the first is no longer due then.
        QVERIFY(writer.Record(Item(1, 1), Rating::Good, At(2024, 3, 2), m_scheduler));
        QCOMPARE(store.OthersWrote(), elsewhere);
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond), 1);
        // Another deck or another day is counted for itself.
        QCOMPARE(store.CountDue(u"/d/b.txt"_s, endOfSecond), 0);
        // Thirty days on, both items are due. Asking for the earlier limit again has to give 1, so
        // an answer kept for one limit must not serve another.
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond + 30 * DayMs), 2);
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond), 1);
    }

    // Every write of the store keeps the due items in memory as the file
    // has them: another store that reads the file afresh answers the same.
    void dueItemsInMemoryFollowTheStoresWrites_data()
    {
        QTest::addColumn<int>("write");
        QTest::addColumn<QList<std::int64_t>>("offsets");
        QTest::newRow("a new item failed") << int(Write::Failed) << QList<std::int64_t>{10, 20, 70};
        QTest::newRow("a due item known now") << int(Write::Known) << QList<std::int64_t>{20};
        QTest::newRow("a due item seen in another deck")
            << int(Write::ToAnotherDeck) << QList<std::int64_t>{20};
        QTest::newRow("a due item gone from the deck")
            << int(Write::Forgotten) << QList<std::int64_t>{20};
    }

    // The two items are failed at 09:00 and 10:00 and so are due in that order on 2 March, before
    // the limit at the end of that day. The write that follows comes at 11:00, which puts a newly
    // failed item last: 10, 20, 70.
    void dueItemsInMemoryFollowTheStoresWrites()
    {
        QFETCH(int, write);
        QFETCH(QList<std::int64_t>, offsets);
        const qint64 endOfSecond = QDateTime(QDate(2024, 3, 3), QTime(0, 0)).toMSecsSinceEpoch();
        const auto offsetsIn = [](const std::optional<std::vector<DueItem>> &due) {
            QList<std::int64_t> found;
            for (const DueItem &item : due.value_or(std::vector<DueItem>{}))
                found.append(item.Offset);
            return found;
        };
        ReviewStore store(m_file);
        QVERIFY(store.Record(Item(1, 1, u"/d/a.txt"_s, 10), Rating::Again, At(2024, 3, 1),
                             m_scheduler));
        QVERIFY(store.Record(Item(2, 2, u"/d/a.txt"_s, 20), Rating::Again, At(2024, 3, 1, 10),
                             m_scheduler));
        // Loads the due items into memory before the write. Without this the list below could
        // simply be read from the file, and nothing would show that a write keeps the loaded list
        // up to date.
        const auto before = store.DueItems(u"/d/a.txt"_s, endOfSecond, 10);
        QCOMPARE(offsetsIn(before), (QList<std::int64_t>{10, 20}));

        switch (static_cast<Write>(write)) {
        case Write::Failed:
            QVERIFY(store.Record(Item(7, 7, u"/d/a.txt"_s, 70), Rating::Again, At(2024, 3, 1, 11),
                                 m_scheduler));
            break;
        case Write::Known:
            QVERIFY(store.Record(Item(1, 1, u"/d/a.txt"_s, 10), Rating::Easy, At(2024, 3, 1, 11),
                                 m_scheduler));
            break;
        case Write::ToAnotherDeck:
            QVERIFY(store.Record(Item(1, 1, u"/d/b.txt"_s, 10), Rating::Again, At(2024, 3, 1, 11),
                                 m_scheduler));
            break;
        case Write::Forgotten:
            QVERIFY(store.ForgetPlaces({before->front().Id}));
            break;
        }
        // Rules out that the list is right only because the store thought the file had been
        // changed by others.
        QVERIFY(!store.OthersWrote());
        QCOMPARE(offsetsIn(store.DueItems(u"/d/a.txt"_s, endOfSecond, 10)), offsets);
        QCOMPARE(store.CountDue(u"/d/a.txt"_s, endOfSecond), offsets.size());
        // A page at a time, after the item on show, from memory as well.
        const auto first = store.DueItems(u"/d/a.txt"_s, endOfSecond, 1);
        QVERIFY(first && first->size() == 1);
        // The item handed over is left out and the rest keeps its order: 10, 20, 70 after the
        // first gives 20, 70.
        QCOMPARE(offsetsIn(store.DueItems(u"/d/a.txt"_s, endOfSecond, 10, first->front())),
                 offsets.mid(1));

        // Has nothing in memory yet, so its answer comes from the file and shows that memory and
        // file agree.
        ReviewStore afresh(m_file);
        QCOMPARE(offsetsIn(afresh.DueItems(u"/d/a.txt"_s, endOfSecond, 10)), offsets);
    }

    void aNewStoreIsAtTheCurrentVersionWithAWriteAheadLog()
    {
        {
            ReviewStore store(m_file);
            QVERIFY(store.Open());
        }
        QCOMPARE(Value(u"PRAGMA user_version"_s).toInt(), reviewschema::CurrentVersion());
        // The journal mode is kept in the file itself, so a separate connection sees it after the
        // store is closed.
        QCOMPARE(Value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        // Opened again, it keeps what it holds.
        {
            ReviewStore store(m_file);
            QVERIFY(store.Record(Item(1, 1), Rating::Good, At(2024, 3, 1), m_scheduler));
        }
        ReviewStore again(m_file);
        QVERIFY(again.Open());
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), 1);
    }

    // A store not made yet holds nothing due: asking makes no file (nor its
    // folder); the first review makes it. Made by another program after
    // the answer, it is read at the next look.
    void aStoreNotMadeYetIsMadeAtTheFirstWrite()
    {
        const QString deck = u"/d/a.txt"_s;
        const std::int64_t later = At(2024, 4, 1).toMSecsSinceEpoch();
        ReviewStore store(m_file);
        // An empty list, not an empty optional: a missing store is a valid answer of "nothing
        // due", while an empty optional means the store could not be read.
        QCOMPARE(store.DueItems(deck, later, 10), std::optional(std::vector<DueItem>{}));
        QCOMPARE(store.CountDue(deck, later), std::optional(0));
        QVERIFY(!store.OthersWrote());
        QVERIFY(!QFileInfo::exists(QFileInfo(m_file).absolutePath()));
        {
            ReviewStore other(m_file);
            QVERIFY(other.Record(Item(1, 1), Rating::Again, At(2024, 3, 1), m_scheduler));
        }
        // The appearance of the file counts as a write of others, and makes the store drop its
        // answer of "nothing due".
        QVERIFY(store.OthersWrote());
        QCOMPARE(store.CountDue(deck, later), std::optional(1));
        QVERIFY(store.Record(Item(2, 2), Rating::Again, At(2024, 3, 1), m_scheduler));
        QCOMPARE(store.CountDue(deck, later), std::optional(2));
    }

    void aFileItCannotUseIsLeftAsItIs_data()
    {
        // Either the bytes to write or a word that tells the test how to prepare the file. An
        // empty array stands for the damaged pages.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<ReviewStoreProblem>("problem");
        QByteArray garbage(8192, '\0');
        // A fixed pattern instead of random bytes, so that a failure can be repeated. As 131 is
        // odd, every run of 256 bytes holds each byte value once.
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>(i * 131 + 17);
        QTest::newRow("not a database") << garbage << ReviewStoreProblem::Damaged;
        // A database whose pages were overwritten behind its header.
        QTest::newRow("damaged pages") << QByteArray() << ReviewStoreProblem::Damaged;
        QTest::newRow("a later release's")
            << QByteArray("later") << ReviewStoreProblem::NewerVersion;
        // Files in a rollback journal: asking for the write-ahead log alone
        // would rewrite their header.
        QTest::newRow("a later release's, in a rollback journal")
            << QByteArray("later, rollback") << ReviewStoreProblem::NewerVersion;
        QTest::newRow("of version 0, its upgrade failing")
            << QByteArray("version 0, rollback") << ReviewStoreProblem::Other;
    }

    void aFileItCannotUseIsLeftAsItIs()
    {
        QFETCH(QByteArray, contents);
        QFETCH(ReviewStoreProblem, problem);
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        if (contents == "later, rollback") {
            Run(m_file, {u"CREATE TABLE item (id INTEGER PRIMARY KEY)"_s,
                         u"PRAGMA user_version = %1"_s.arg(reviewschema::CurrentVersion() + 1)});
        } else if (contents == "version 0, rollback") {
            // Another program's database, with a table of the same name.
            Run(m_file,
                {u"CREATE TABLE item (name TEXT)"_s, u"INSERT INTO item VALUES ('theirs')"_s});
        } else if (contents.isEmpty() || contents == "later") {
            {
                ReviewStore store(m_file);
                QVERIFY(store.Record(Item(1, 1), Rating::Good, At(2024, 3, 1), m_scheduler));
            }
            if (contents == "later") {
                QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"later"_s);
                db.setDatabaseName(m_file);
                QVERIFY(db.open());
                QSqlQuery(db).exec(
                    u"PRAGMA user_version = %1"_s.arg(reviewschema::CurrentVersion() + 1));
                db.close();
                // Lets go of the handle before the connection is removed. Closing the last
                // connection also moves the write-ahead log into the file, so the new version
                // number is part of the bytes compared below.
                db = {};
                QSqlDatabase::removeDatabase(u"later"_s);
            } else {
                QFile file(m_file);
                QVERIFY(file.open(QIODevice::ReadWrite));
                // The header of an SQLite file is its first 100 bytes. Leaving them whole makes
                // the file look like a database until its pages are read.
                QVERIFY(file.seek(100));
                file.write(QByteArray(static_cast<int>(file.size()) - 100, '\x5a'));
            }
        } else {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        // Has to be read after the preparation and before the store is made, as it is the measure
        // for "left as it is".
        const QByteArray before = Contents(m_file);

        ReviewStore store(m_file);
        QVERIFY(!store.Record(Item(2, 2), Rating::Good, At(2024, 3, 2), m_scheduler));
        QCOMPARE(store.Failure().Problem, problem);
        QVERIFY(!store.DueItems(u"/d/a.txt"_s, 0, 1));
        QCOMPARE(Contents(m_file), before);
        // An empty log beside the file is accepted; one with contents would be a write waiting to
        // be moved into a file the store refused.
        QVERIFY(!QFile::exists(m_file + u"-wal"_s) || QFile(m_file + u"-wal"_s).size() == 0);
    }

    void aStoreReplacedWhileOpenIsNoLongerWritten_data()
    {
        QTest::addColumn<QString>("replacement");
        // Counts the log rows at the path after the one review that is accepted: 40 from the copy
        // plus 1 makes 41, or just 1 in a new store.
        QTest::addColumn<int>("reviewsAfter"); // -1: no store at the path
        // A copy kept elsewhere with 40 reviews, put back: it is the store
        // from then on, with every review it holds.
        QTest::newRow("a copy moved into its place") << u"moved"_s << 41;
        QTest::newRow("a copy written over it") << u"copied"_s << 41;
        // Deleted: a new store begins.
        QTest::newRow("deleted") << u"deleted"_s << 1;
        QTest::newRow("a folder in its place") << u"folder"_s << -1;
        QTest::newRow("a link to a full disk in its place") << u"/dev/full"_s << -1;
    }

    void aStoreReplacedWhileOpenIsNoLongerWritten()
    {
        QFETCH(QString, replacement);
        QFETCH(int, reviewsAfter);
        const QString copy = m_dir->filePath(u"copy.sqlite"_s);
        {
            // Closed before the copy is used, so that its reviews are in the file itself and not
            // in a log that would stay behind when the file is moved or read.
            ReviewStore kept(copy);
            for (int i = 0; i < 40; ++i)
                QVERIFY(kept.Record(Item(100 + i, 1), Rating::Good, At(2024, 2, 1), m_scheduler));
        }
        // An optional, so that the test can end this store and start another at the same path, as
        // a restart of the program would.
        std::optional<ReviewStore> store(std::in_place, m_file);
        QVERIFY(store->Record(Item(1, 1), Rating::Good, At(2024, 3, 1), m_scheduler));

        if (replacement == u"moved"_s) {
            // Puts another file at the path while the store still has the former one open. The row
            // "copied" instead keeps the same file and changes its contents, so comparing the
            // file's identity alone would not notice it.
            QVERIFY(::rename(QFile::encodeName(copy).constData(),
                             QFile::encodeName(m_file).constData()) == 0);
        } else if (replacement == u"copied"_s) {
            QFile file(m_file); // the same file, written over
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(Contents(copy)) > 0);
        } else {
            QVERIFY(QFile::remove(m_file));
            if (replacement == u"folder"_s)
                QVERIFY(QDir().mkdir(m_file));
            else if (replacement != u"deleted"_s)
                QVERIFY(QFile::link(replacement, m_file));
        }

        // The review that finds the replacement is refused, not carried over to the new file. The
        // failure is reported once; the next review goes to whatever is at the path.
        QVERIFY(!store->Record(Item(2, 2), Rating::Good, At(2024, 3, 2), m_scheduler));
        QCOMPARE(store->Failure().Problem, ReviewStoreProblem::Replaced);
        // What is at the path now takes the reviews after, when it can.
        QCOMPARE(store->Record(Item(3, 3), Rating::Good, At(2024, 3, 3), m_scheduler).has_value(),
                 reviewsAfter >= 0);
        QCOMPARE(store->Failure().Problem == ReviewStoreProblem::None, reviewsAfter >= 0);
        // Closing is a risky moment of its own: SQLite may move a log into the file then, and a
        // log belonging to the former file must not end up in the new one.
        store.reset(); // the end of the program
        store.emplace(m_file);

        if (reviewsAfter < 0) {
            // isFile follows the link, and /dev/full is a device, so both the folder and the link
            // count as no file.
            QVERIFY(!QFileInfo(m_file).isFile());
            QVERIFY(!QFile::exists(m_file + u"-wal"_s));
            return;
        }
        // Nothing of the file that was open got into it, at the end or at
        // the next start.
        QVERIFY(store->Open());
        QCOMPARE(Value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), reviewsAfter);
        // Item 1 was in the file that was replaced and item 2 was refused, so neither may appear;
        // item 3 is the one that was accepted.
        QCOMPARE(Value(u"SELECT count(*) FROM item WHERE length IN (1, 2)"_s).toInt(), 0);
        QCOMPARE(Value(u"SELECT count(*) FROM item WHERE length = 3"_s).toInt(), 1);
    }

    // The store moves its log into the file itself when the log has grown:
    // that write of its own is no replacement, and the log stays small.
    void theStoresOwnCheckpointsAreNoReplacement()
    {
        ReviewStore store(m_file);
        const QString log = m_file + u"-wal"_s;
        qint64 largestLog = 0;
        int checkpoints = 0;
        for (int i = 1; i <= 1000; ++i) {
            // A fresh QFileInfo each time, as an existing one may keep a size it has already read.
            // A log that is shorter after a review than before it counts as a checkpoint; a
            // missing log has size 0.
            const qint64 before = QFileInfo(log).size();
            QVERIFY2(store.Record(Item(static_cast<std::uint32_t>(i), 5), Rating::Good,
                                  At(2024, 3, 1), m_scheduler),
                     qPrintable(u"review %1"_s.arg(i)));
            const qint64 after = QFileInfo(log).size();
            checkpoints += after < before ? 1 : 0;
            largestLog = std::max(largestLog, after);
        }
        // Without at least one checkpoint the loop would not have reached the case it is meant to
        // check.
        QVERIFY(checkpoints >= 1);
        QVERIFY(largestLog < 5 * 1024 * 1024);
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), 1000);
    }

    void aFolderThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("storeThere");
        QTest::newRow("no store yet") << false;
        QTest::newRow("a store written before") << true;
    }

    void aFolderThatCannotBeWritten()
    {
        QFETCH(bool, storeThere);
        const QString folder = QFileInfo(m_file).path();
        QVERIFY(QDir().mkpath(folder));
        // Declared before the stores, so it outlives them and no store still has a file open in
        // the folder when it goes.
        SmallMount mount(folder.toStdString(), "1m");
        // Permission bits do not stop root, so as root only a read-only mount can bring about the
        // failure. Other users can fall back on the permissions below.
        if (::geteuid() == 0 && !mount.Mounted())
            QSKIP("root writes into any folder, and this system refuses to mount one read-only");
        if (storeThere) {
            ReviewStore store(m_file);
            QVERIFY(store.Record(Item(1, 1), Rating::Good, At(2024, 3, 1), m_scheduler));
        }
        // Empty when no store is there yet; the comparison at the end then shows that none was
        // begun.
        const QByteArray before = Contents(m_file);
        if (mount.Mounted())
            QVERIFY(mount.MakeReadOnly());
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        ReviewStore store(m_file);
        QVERIFY(!store.Record(Item(2, 2), Rating::Again, At(2024, 3, 2), m_scheduler));
        QCOMPARE(store.Failure().Problem, ReviewStoreProblem::CannotWrite);
        QCOMPARE(Contents(m_file), before);
        // Gives the permission back so that the temporary folder can be deleted.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aStoreHeldByAnotherProgram()
    {
        {
            ReviewStore store(m_file);
            QVERIFY(store.Record(Item(1, 1), Rating::Good, At(2024, 3, 1), m_scheduler));
        }
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other"_s);
            other.setDatabaseName(m_file);
            QVERIFY(other.open());
            QSqlQuery hold(other);
            // Holds the write lock from a second connection until the ROLLBACK below. The store is
            // made only after that, so its first opening meets the lock too.
            QVERIFY(hold.exec(u"BEGIN EXCLUSIVE"_s));
            ReviewStore store(m_file);
            QVERIFY(!store.Record(Item(2, 2), Rating::Good, At(2024, 3, 2), m_scheduler));
            QCOMPARE(store.Failure().Problem, ReviewStoreProblem::Busy);
            // The same store object goes on afterwards: being busy must not leave it in a state
            // where later reviews fail.
            QVERIFY(hold.exec(u"ROLLBACK"_s));
            // Once the other lets go, the next review is written.
            QVERIFY(store.Record(Item(2, 2), Rating::Good, At(2024, 3, 2), m_scheduler));
        }
        QSqlDatabase::removeDatabase(u"other"_s);
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), 2);
    }

    void aKilledProgramLosesAtMostTheReviewInFlight()
    {
        QProcess probe;
        // A separate program, as a kill would otherwise end the test itself. It prints a line with
        // its count of reviews as it writes them.
        probe.start(QString::fromLocal8Bit(REVIEW_STORE_PROBE), {m_file});
        QVERIFY(probe.waitForStarted());
        QByteArray written;
        // Ends as well when the program stops by itself; the check for 40 reported reviews then
        // fails instead of the loop waiting forever.
        while (written.count('\n') < 40 && probe.state() == QProcess::Running) {
            probe.waitForReadyRead(5000);
            written += probe.readAllStandardOutput();
        }
        probe.kill(); // SIGKILL: no exit handler, no destructor runs
        QVERIFY(probe.waitForFinished());
        // Fetches what was printed between the last read and the kill. Without it the reported
        // count could be too low and the comparison below would fail for no reason.
        written += probe.readAllStandardOutput();
        const QList<QByteArray> lines = written.trimmed().split('\n');
        const int reported = lines.back().toInt();
        QVERIFY(reported >= 40);

        QCOMPARE(Value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
        const int stored = Value(u"SELECT count(*) FROM review"_s).toInt();
        // One more than reported is right when the kill came after the write and before the line
        // was printed. Fewer would mean that a reported review was lost.
        QVERIFY2(stored == reported || stored == reported + 1,
                 qPrintable(u"%1 reported, %2 stored"_s.arg(reported).arg(stored)));
        // The log and the item rows have to agree after the kill, which holds only if a review
        // changes both or neither.
        QCOMPARE(Value(u"SELECT sum(reps) FROM item"_s).toInt(), stored);
    }

    void aFullDisk()
    {
        const QString folder = QFileInfo(m_file).path();
        QVERIFY(QDir().mkpath(folder));
        SmallMount mount(folder.toStdString(), "64k");
        if (!mount.Mounted())
            QSKIP("this system refuses to mount a small file system");
        ReviewStore store(m_file);
        int recorded = 0;
        QDateTime when = At(2024, 3, 1);
        // A new length each time makes a new item of each review, so both tables grow until a
        // write is refused.
        while (store.Record(Item(static_cast<std::uint32_t>(recorded + 1), 77), Rating::Good, when,
                            m_scheduler)) {
            ++recorded;
            // Stops the loop if the size limit of the mount does not take effect.
            QVERIFY2(recorded < 100000, "the disk never filled");
        }
        QCOMPARE(store.Failure().Problem, ReviewStoreProblem::DiskFull);
        // What was written before stays, and the store says no again, calmly.
        QCOMPARE(Value(u"SELECT count(*) FROM review"_s).toInt(), recorded);
        QVERIFY(!store.Record(Item(1, 77), Rating::Good, when, m_scheduler));
        // Reading on a full disk may work or fail, but a failure has to name the full disk as its
        // cause.
        QVERIFY(store.CountDue(u"/d/a.txt"_s, At(2030, 1, 1).toMSecsSinceEpoch()).has_value() ||
                store.Failure().Problem == ReviewStoreProblem::DiskFull);
    }
};

QTEST_GUILESS_MAIN(ReviewStoreTest)
#include "ReviewStoreTest.moc"
