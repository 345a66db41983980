// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStatistics.h"
#include "support/ReviewDatabase.h"

#include <QTest>
#include <QTimeZone>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// The figures of the statistics window, each read from a store holding a few
// reviews, on a clock set in Berlin: its days begin at local midnight, which
// is 22:00 or 23:00 UTC, and summer time began on 29 March 2026 (a day of 23
// hours) and ended on 25 October 2026 (25 hours).
class ReviewStatisticsTest : public QObject
{
    Q_OBJECT

private:
    // The zone is looked up by its IANA name, so it depends on the time zone data of the system;
    // init() checks that it was found.
    static QTimeZone Berlin() { return QTimeZone("Europe/Berlin"); }
    // "2026-06-10 12:00" or "2026-06-10 12:00:00.001" in Berlin.
    static QDateTime At(const QString &local)
    {
        // The short form, "2026-06-10 12:00", has exactly 16 characters, so a longer string must
        // carry both seconds and milliseconds. A time with seconds alone matches neither format
        // and gives an invalid date.
        const QString format =
            local.size() > 16 ? u"yyyy-MM-dd HH:mm:ss.zzz"_s : u"yyyy-MM-dd HH:mm"_s;
        // Parsing takes the text for the machine's local time. Just the date and the clock reading
        // are kept from it, and the next line places them in Berlin.
        const QDateTime at = QDateTime::fromString(local, format);
        return QDateTime(at.date(), at.time(), Berlin());
    }
    // Reviews as "time rating state", or "time rating" for a state of 2.
    bool AddReviews(const QStringList &reviews)
    {
        // Each review of one call gets an item of its own, numbered from 1. The numbering starts
        // again with the next call, so calls that follow one another in a test add further reviews
        // to the same items.
        qint64 item = 0;
        for (const QString &review : reviews) {
            // The time itself holds a space, so the parts are date, clock, rating and perhaps
            // state: "2026-06-01 09:00 1 0" is rating 1 in state 0.
            const QStringList parts = review.split(u' ');
            const int rating = parts.value(2).toInt();
            const int state = parts.size() > 3 ? parts[3].toInt() : 2;
            if (!m_db->addReview(++item, At(parts[0] + u' ' + parts[1]), rating, state))
                return false;
        }
        return true;
    }

    // The again and the good counts of days or months, each as a list.
    template<class Counts>
    static std::pair<QList<int>, QList<int>> AgainAndGood(const std::vector<Counts> &counts)
    {
        // The first list is again, the second good, in the order of the counts. The rows' expected
        // lists are paired the same way, and a wrong number of days or months fails the comparison
        // too.
        std::pair<QList<int>, QList<int>> lists;
        for (const Counts &count : counts) {
            lists.first.append(count.again);
            lists.second.append(count.good);
        }
        return lists;
    }

    std::unique_ptr<ReviewDatabase> m_db;

private Q_SLOTS:
    // Qt Test calls this before each row of a test's data, not once per test, so a row starts from
    // an empty store and may number its items from 1.
    void init()
    {
        // Without the zone, the times made by At() would be invalid and each figure wrong for a
        // reason that is hard to see, so the test stops here instead.
        QVERIFY(Berlin().isValid());
        m_db = std::make_unique<ReviewDatabase>();
        QVERIFY2(m_db->isValid(), qPrintable(m_db->lastError()));
    }
    // The ReviewStatistics objects are locals of the test functions, so they are gone before the
    // database they read from is destroyed.
    void cleanup() { m_db.reset(); }

    // Qt Test finds the slots by name: a slot ending in _data fills the table, and the slot
    // without the ending then runs once for each row of it.
    void reviewsPerDay_data();
    void reviewsPerDay();
    void dueForecast_data();
    void dueForecast();
    void decksDue_data();
    void decksDue();
    void retentionPerMonth_data();
    void retentionPerMonth();
    void streak_data();
    void streak();
    void streakLongerThanTheYearGoesOnBeforeIt();
    void daysTooBusyForTheirFieldsAreCountedExactly();
    void emptyStoreReadsAsNothingYet();
    void storeThatIsNotOpenIsNoStore();
    void storeWithoutItsTablesSaysWhy();
};

void ReviewStatisticsTest::reviewsPerDay_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("reviews");
    QTest::addColumn<QList<int>>("again"); // the last three days, today last
    QTest::addColumn<QList<int>>("good");

    const QDateTime noon = At(u"2026-06-10 12:00"_s);
    QTest::newRow("nothing") << noon << QStringList{} << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
    // The two reviews are one millisecond apart and must land on different days: a day includes
    // its first instant and excludes the next day's.
    QTest::newRow("last millisecond of a day and first of the next")
        << noon << QStringList{u"2026-06-09 23:59:59.999 3"_s, u"2026-06-10 00:00:00.000 1"_s}
        << QList<int>{0, 0, 1} << QList<int>{0, 1, 0};
    // 00:30 in Berlin is still the day before in UTC.
    QTest::newRow("local midnight, not UTC")
        << noon << QStringList{u"2026-06-10 00:30 3"_s, u"2026-06-09 01:30 3"_s}
        << QList<int>{0, 0, 0} << QList<int>{0, 1, 1};
    // The five reviews of 8 June, the oldest of the three days, are two of rating 1 and one each
    // of 2, 3 and 4, which gives 2 again and 3 good.
    QTest::newRow("ratings 2, 3 and 4 are good, 1 is again")
        << noon
        << QStringList{u"2026-06-08 09:00 1"_s, u"2026-06-08 09:01 2"_s, u"2026-06-08 09:02 3"_s,
                       u"2026-06-08 09:03 4"_s, u"2026-06-08 09:04 1"_s}
        << QList<int>{2, 0, 0} << QList<int>{3, 0, 0};
    // The range runs from midnight on 8 June to midnight on 11 June. The review at 23:00 on the
    // 10th is later than now and still counts, because today ends at midnight and not at now; the
    // other two lie just outside.
    QTest::newRow("before the range and after now")
        << noon
        << QStringList{u"2026-06-07 23:59 3"_s, u"2026-06-10 23:00 1"_s, u"2026-06-11 00:00 3"_s}
        << QList<int>{0, 0, 1} << QList<int>{0, 0, 0};
    // The 29th runs from 23:00 UTC to 22:00 UTC. Adding 24 hours to its start would reach 01:00 on
    // the 30th and draw in the review of 00:10, so the day's end has to come from the calendar.
    QTest::newRow("a day of 23 hours when summer time begins")
        << At(u"2026-03-30 08:00"_s)
        << QStringList{u"2026-03-29 00:30 3"_s, u"2026-03-29 23:30 3"_s, u"2026-03-30 00:10 1"_s,
                       u"2026-03-28 23:59 3"_s}
        << QList<int>{0, 0, 1} << QList<int>{1, 2, 0};
    // Here 24 hours from the start of the 25th end at 23:00 local time, which would push the
    // review of 23:59 onto the 26th.
    QTest::newRow("a day of 25 hours when summer time ends")
        << At(u"2026-10-26 08:00"_s)
        << QStringList{u"2026-10-25 00:01 3"_s, u"2026-10-25 23:59 1"_s, u"2026-10-26 00:01 3"_s}
        << QList<int>{0, 1, 0} << QList<int>{0, 1, 1};
    // A clock at a fixed offset of +09:00 counts days from its own midnight.
    const QDateTime tokyoNoon(QDate(2026, 6, 10), QTime(12, 0), Qt::OffsetFromUTC, 9 * 3600);
    // Both reviews fall on 9 June in Berlin and in UTC alike, so they can be split over two days
    // just by the offset that now carries.
    QTest::newRow("a clock at a fixed offset")
        << tokyoNoon
        << QStringList{u"2026-06-09 17:30 3"_s /* 00:30 on the 10th at +09:00 */,
                       u"2026-06-09 16:30 1"_s /* 23:30 on the 9th */}
        << QList<int>{0, 1, 0} << QList<int>{0, 0, 1};
}

void ReviewStatisticsTest::reviewsPerDay()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, reviews);
    QFETCH(QList<int>, again);
    QFETCH(QList<int>, good);
    QVERIFY2(AddReviews(reviews), qPrintable(m_db->lastError()));

    ReviewStatistics statistics(m_db->connectionName());
    // The 3 must match the length of the lists in the rows. An empty result means that reading
    // failed, and ErrorString() then tells why.
    const auto days = statistics.ReviewsPerDay(now, 3);
    QVERIFY2(days, qPrintable(statistics.ErrorString()));
    QCOMPARE(AgainAndGood(*days), std::pair(again, good));
}

void ReviewStatisticsTest::dueForecast_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("due");
    QTest::addColumn<QList<int>>("forecast"); // today and the next two days

    const QDateTime noon = At(u"2026-06-10 12:00"_s);
    QTest::newRow("nothing due") << noon << QStringList{} << QList<int>{0, 0, 0};
    // All three times are before now, the last by one hour on the same day. What is overdue is
    // gathered on the first entry, however old it is.
    QTest::newRow("overdue items count on today")
        << noon << QStringList{u"2025-01-01 00:00"_s, u"2026-06-09 23:59"_s, u"2026-06-10 11:00"_s}
        << QList<int>{3, 0, 0};
    // An item due at midnight belongs to the day that begins then: 00:00 on the 11th counts for
    // tomorrow, and 00:00 on the 13th is already past the forecast.
    QTest::newRow("later today, tomorrow's midnight, the day after")
        << noon
        << QStringList{u"2026-06-10 23:59"_s, u"2026-06-11 00:00"_s, u"2026-06-12 18:00"_s,
                       u"2026-06-13 00:00"_s}
        << QList<int>{1, 1, 1};
    QTest::newRow("overdue and due today together")
        << noon << QStringList{u"2026-06-01 08:00"_s, u"2026-06-10 20:00"_s, u"2026-06-11 09:00"_s}
        << QList<int>{2, 1, 0};
    // With a day of 24 hours, the item due at 00:00 on the 30th would still count on the 29th, and
    // the forecast would read 0, 3, 0.
    QTest::newRow("across the change to summer time")
        << At(u"2026-03-28 12:00"_s)
        << QStringList{u"2026-03-29 00:00"_s, u"2026-03-29 23:59"_s, u"2026-03-30 00:00"_s}
        << QList<int>{0, 2, 1};
}

void ReviewStatisticsTest::dueForecast()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, due);
    QFETCH(QList<int>, forecast);
    qint64 id = 0;
    for (const QString &when : due)
        QVERIFY2(m_db->addItem(++id, At(when).toMSecsSinceEpoch()), qPrintable(m_db->lastError()));

    ReviewStatistics statistics(m_db->connectionName());
    const auto counts = statistics.DueForecast(now, 3);
    QVERIFY2(counts, qPrintable(statistics.ErrorString()));
    // Copied into a QList so that its type is that of the column, which the comparison needs.
    QCOMPARE(QList<int>(counts->begin(), counts->end()), forecast);
}

void ReviewStatisticsTest::decksDue_data()
{
    QTest::addColumn<QStringList>("items"); // "deck|when due"; an empty deck is a forgotten place
    QTest::addColumn<QStringList>("decks"); // "deck due", as listed

    QTest::newRow("no item") << QStringList{} << QStringList{};
    // The count of a deck takes in overdue items and those due until midnight, so 23:59 on the
    // 10th counts although now is noon.
    QTest::newRow("overdue and due today count, tomorrow does not")
        << QStringList{u"/d/a.txt|2025-01-01 00:00"_s, u"/d/a.txt|2026-06-10 23:59"_s,
                       u"/d/a.txt|2026-06-11 00:00"_s}
        << QStringList{u"/d/a.txt 2"_s};
    // The paths are chosen so that each rule shows. /y/c.txt leads with 2 although its name comes
    // after b.txt, the two b.txt are settled by /x before /z, and /a/d.txt, first by path, comes
    // last with 0.
    QTest::newRow("most due first, then by the file's name, then by its path")
        << QStringList{u"/z/b.txt|2026-06-01 08:00"_s, u"/y/c.txt|2026-06-01 08:00"_s,
                       u"/y/c.txt|2026-06-02 08:00"_s, u"/a/d.txt|2026-07-01 08:00"_s,
                       u"/x/b.txt|2026-06-01 08:00"_s}
        << QStringList{u"/y/c.txt 2"_s, u"/x/b.txt 1"_s, u"/z/b.txt 1"_s, u"/a/d.txt 0"_s};
    QTest::newRow("a deck with nothing due is still listed")
        << QStringList{u"/d/later.txt|2026-08-01 08:00"_s} << QStringList{u"/d/later.txt 0"_s};
    // The first item has nothing before the bar, so it is stored with an empty path. It is due,
    // yet it must neither make a deck of its own nor add to another's count.
    QTest::newRow("items whose place was forgotten are in no deck")
        << QStringList{u"|2026-06-01 08:00"_s, u"/d/a.txt|2026-06-01 08:00"_s}
        << QStringList{u"/d/a.txt 1"_s};
}

void ReviewStatisticsTest::decksDue()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, decks);
    qint64 id = 0;
    for (const QString &item : items) {
        const QStringList parts = item.split(u'|');
        QVERIFY2(m_db->addItem(++id, At(parts[1]).toMSecsSinceEpoch()),
                 qPrintable(m_db->lastError()));
        // The item was added with its id and due time alone, so its deck is set afterwards, by the
        // same id.
        QVERIFY(m_db->Run(u"UPDATE item SET deck_path = ? WHERE id = ?"_s, {parts[0], id}));
    }
    ReviewStatistics statistics(m_db->connectionName());
    const auto listed = statistics.Read(At(u"2026-06-10 12:00"_s));
    QVERIFY2(listed, qPrintable(statistics.ErrorString()));
    // Path and count are joined into one string per deck, and comparing the lists checks the order
    // of the decks along with their figures.
    QStringList shown;
    for (const DeckDue &deck : listed->decks)
        shown.append(deck.deckPath + u' ' + QString::number(deck.dueToday));
    QCOMPARE(shown, decks);
}

void ReviewStatisticsTest::retentionPerMonth_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("reviews");
    QTest::addColumn<QList<int>>("again"); // April, May, June 2026
    QTest::addColumn<QList<int>>("good");

    const QDateTime now = At(u"2026-06-10 12:00"_s);
    // The two reviews of 1 June are in state 0 and are left out, whatever their rating; the one of
    // 2 June, in state 2, is the single good.
    QTest::newRow("first reviews tell nothing of memory")
        << now
        << QStringList{u"2026-06-01 09:00 1 0"_s, u"2026-06-01 09:01 3 0"_s,
                       u"2026-06-02 09:00 3 2"_s}
        << QList<int>{0, 0, 0} << QList<int>{0, 0, 1};
    // States 1, 2 and 3 are all present: again in states 1 and 2, good in states 2 and 3, so 2 and
    // 2 for May.
    QTest::newRow("learning, review and relearning all count")
        << now
        << QStringList{u"2026-05-03 09:00 1 1"_s, u"2026-05-04 09:00 3 2"_s,
                       u"2026-05-05 09:00 4 3"_s, u"2026-05-06 09:00 1 2"_s}
        << QList<int>{0, 2, 0} << QList<int>{0, 2, 0};
    // 31 May 23:30 in Berlin is 21:30 UTC; 1 June 00:30 is still 31 May in UTC.
    QTest::newRow("months begin at local midnight")
        << now << QStringList{u"2026-05-31 23:30 1"_s, u"2026-06-01 00:30 3"_s}
        << QList<int>{0, 1, 0} << QList<int>{0, 0, 1};
    // Three months back from June begin at 00:00 on 1 April, which is included; a minute earlier
    // belongs to March and is dropped.
    QTest::newRow("before the months shown")
        << now << QStringList{u"2026-03-31 23:59 1"_s, u"2026-04-01 00:00 3"_s}
        << QList<int>{0, 0, 0} << QList<int>{1, 0, 0};
}

void ReviewStatisticsTest::retentionPerMonth()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, reviews);
    QFETCH(QList<int>, again);
    QFETCH(QList<int>, good);
    QVERIFY2(AddReviews(reviews), qPrintable(m_db->lastError()));

    ReviewStatistics statistics(m_db->connectionName());
    const auto months = statistics.RetentionPerMonth(now, 3);
    QVERIFY2(months, qPrintable(statistics.ErrorString()));
    QCOMPARE(months->size(), std::size_t(3));
    QCOMPARE(AgainAndGood(*months), std::pair(again, good));
    for (std::size_t i = 0; i < months->size(); ++i) {
        const MonthRetention &month = (*months)[i];
        // The months come oldest first, so index 0 is April and index 2 is June. The 4 holds
        // because each row's now is in June 2026; a row with another month would need its own.
        QCOMPARE(month.month, QDate(2026, 4 + static_cast<int>(i), 1));
        // A month without counted reviews has no retention at all, which is not the same as a
        // retention of 0. With 2 again and 2 good it is 2 / 4 = 0.5.
        if (month.again + month.good == 0)
            QVERIFY(!month.Retention());
        else
            QCOMPARE(*month.Retention(), double(month.good) / (month.again + month.good));
    }
}

void ReviewStatisticsTest::streak_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("reviews");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("includesToday");

    const QDateTime now = At(u"2026-06-10 12:00"_s);
    QTest::newRow("no review at all") << now << QStringList{} << 0 << false;
    // The 10th, 9th and 8th make 3; the empty 7th ends the streak, so the 6th is not reached. The
    // review of the 9th was rated again and still counts as study.
    QTest::newRow("today and the two days before")
        << now
        << QStringList{u"2026-06-10 08:00 3"_s, u"2026-06-09 22:00 1"_s, u"2026-06-08 07:00 3"_s,
                       u"2026-06-06 07:00 3"_s}
        << 3 << true;
    // A day that is not over does not break the streak: counting starts from yesterday, and
    // includesToday tells the two cases apart.
    QTest::newRow("not yet today: the streak up to yesterday still stands")
        << now << QStringList{u"2026-06-09 23:59 3"_s, u"2026-06-08 00:00 3"_s} << 2 << false;
    QTest::newRow("today after a day without study")
        << now << QStringList{u"2026-06-10 00:00 3"_s, u"2026-06-08 12:00 3"_s} << 1 << true;
    QTest::newRow("neither today nor yesterday")
        << now << QStringList{u"2026-06-08 23:59 3"_s, u"2026-06-07 12:00 3"_s} << 0 << false;
    QTest::newRow("a review of the day after is not today's")
        << now << QStringList{u"2026-06-11 00:00 3"_s} << 0 << false;
    // Going back 24 hours from midnight on the 30th leads to 23:00 on the 28th. Both late reviews
    // would then fall into one day and the streak would be 2.
    QTest::newRow("across the change to summer time")
        << At(u"2026-03-30 09:00"_s)
        << QStringList{u"2026-03-30 00:10 3"_s, u"2026-03-29 23:50 3"_s, u"2026-03-28 23:50 3"_s}
        << 3 << true;
}

void ReviewStatisticsTest::streak()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, reviews);
    QFETCH(int, days);
    QFETCH(bool, includesToday);
    QVERIFY2(AddReviews(reviews), qPrintable(m_db->lastError()));

    ReviewStatistics statistics(m_db->connectionName());
    const auto streak = statistics.Streak(now);
    QVERIFY2(streak, qPrintable(statistics.ErrorString()));
    QCOMPARE(streak->days, days);
    QCOMPARE(streak->includesToday, includesToday);
    // The whole record finds it from the days it has counted.
    const auto record = statistics.Read(now);
    QVERIFY2(record, qPrintable(statistics.ErrorString()));
    QCOMPARE(record->streak, *streak);
}

void ReviewStatisticsTest::streakLongerThanTheYearGoesOnBeforeIt()
{
    const QDateTime now = At(u"2026-06-10 12:00"_s);
    // Forty days more than the record's list of days holds, so the streak cannot be found from
    // that list alone.
    const int studied = ReviewStatistics::YearDays + 40;
    // One transaction spares a commit for each of the several hundred inserts.
    QVERIFY(m_db->database().transaction());
    // Today's review is at 20:00, later than now, and still makes today a day of study.
    for (int ago = 0; ago < studied; ++ago)
        QVERIFY(
            m_db->addReview(1, QDateTime(now.date().addDays(-ago), QTime(20, 0), Berlin()), 3, 2));
    // A gap, then more study that no longer counts.
    QVERIFY(m_db->addReview(1, QDateTime(now.date().addDays(-studied - 1), QTime(20, 0), Berlin()),
                            3, 2));
    QVERIFY(m_db->database().commit());

    ReviewStatistics statistics(m_db->connectionName());
    const auto record = statistics.Read(now);
    QVERIFY2(record, qPrintable(statistics.ErrorString()));
    // The days from 0 to studied - 1 back have a review, the day studied back has none, and the
    // review one day before that must not be added.
    QCOMPARE(record->streak, (StudyStreak{studied, true}));
    QCOMPARE(statistics.Streak(now), record->streak);
}

void ReviewStatisticsTest::daysTooBusyForTheirFieldsAreCountedExactly()
{
    // Fields of two bits hold up to 3: a day of 3 reviews is read packed, a
    // day of 4 or 9 is counted again; all must come out as with wide fields.
    const QDateTime now = At(u"2026-06-10 12:00"_s);
    // Three reviews on the 8th, 2 again and 1 good: the most that a field of two bits can count.
    QVERIFY(AddReviews(
        {u"2026-06-08 09:00 1 2"_s, u"2026-06-08 09:01 1 0"_s, u"2026-06-08 09:02 3 2"_s}));
    QVERIFY(AddReviews({u"2026-06-09 09:00 1 2"_s, u"2026-06-09 09:01 1 2"_s,
                        u"2026-06-09 09:02 1 2"_s, u"2026-06-09 09:03 3 1"_s}));
    // The first five are again and the last four good; those with an odd i are in state 2, the
    // others in state 0. The day thus counts 5 and 4, while retention leaves out the state 0
    // reviews and counts 2 and 2.
    for (int i = 0; i < 9; ++i)
        QVERIFY(AddReviews({u"2026-06-10 09:00 %1 %2"_s.arg(i < 5 ? 1 : 3).arg(i % 2 ? 2 : 0)}));

    // The second argument is the width of the fields in bits; the other object keeps the default
    // and serves as the reference.
    ReviewStatistics narrow(m_db->connectionName(), 2);
    ReviewStatistics wide(m_db->connectionName());
    const auto days = narrow.ReviewsPerDay(now, 3);
    QVERIFY2(days, qPrintable(narrow.ErrorString()));
    QCOMPARE(*days, (std::vector<DayReviews>{{2, 1}, {3, 1}, {5, 4}}));
    QCOMPARE(days, wide.ReviewsPerDay(now, 3));
    const auto months = narrow.RetentionPerMonth(now, 1);
    QVERIFY2(months, qPrintable(narrow.ErrorString()));
    // Seen before: 1 again and 1 good on the 8th, 3 again and 1 good on the
    // 9th, 2 again and 2 good on the 10th.
    QCOMPARE(months->front(), (MonthRetention{QDate(2026, 6, 1), 6, 4}));
    QCOMPARE(months, wide.RetentionPerMonth(now, 1));
}

void ReviewStatisticsTest::emptyStoreReadsAsNothingYet()
{
    ReviewStatistics statistics(m_db->connectionName());
    QVERIFY(statistics.Available());
    const auto record = statistics.Read(At(u"2026-06-10 12:00"_s));
    QVERIFY2(record, qPrintable(statistics.ErrorString()));
    QCOMPARE(record->today, QDate(2026, 6, 10));
    QVERIFY(!record->anyReview);
    QCOMPARE(record->days.size(), std::size_t(ReviewStatistics::YearDays));
    QCOMPARE(record->dueForecast.size(), std::size_t(ReviewStatistics::ForecastDays));
    QCOMPARE(record->months.size(), std::size_t(ReviewStatistics::MonthCount));
    // The months end with the current one and begin eleven months earlier. The lists have their
    // full length even without a review, so a reader can go by position.
    QCOMPARE(record->months.back().month, QDate(2026, 6, 1));
    QCOMPARE(record->months.front().month, QDate(2025, 7, 1));
    for (const DayReviews &day : record->days)
        QCOMPARE(day.Total(), 0);
    for (const int due : record->dueForecast)
        QCOMPARE(due, 0);
    for (const MonthRetention &month : record->months)
        QVERIFY(!month.Retention());
    QCOMPARE(record->streak, StudyStreak{});
}

void ReviewStatisticsTest::storeThatIsNotOpenIsNoStore()
{
    // The connection keeps its name but is closed, so the name alone does not make a store
    // available.
    m_db->database().close();
    ReviewStatistics statistics(m_db->connectionName());
    QVERIFY(!statistics.Available());
    QVERIFY(!statistics.Read(At(u"2026-06-10 12:00"_s)));
    QVERIFY(!statistics.ErrorString().isEmpty());

    // Read() has to return nothing for these names too, and there is no file name to give.
    for (const QString &name : {QString(), u"no such connection"_s}) {
        ReviewStatistics none(name);
        QVERIFY(!none.Available());
        QVERIFY(none.FileName().isEmpty());
        QVERIFY(!none.Read(At(u"2026-06-10 12:00"_s)));
    }
}

void ReviewStatisticsTest::storeWithoutItsTablesSaysWhy()
{
    // The connection stays open, so the store still counts as available; the missing table shows
    // itself when the record is read, and the message must name it.
    QVERIFY(m_db->Run(u"DROP TABLE review"_s));
    ReviewStatistics statistics(m_db->connectionName());
    QVERIFY(statistics.Available());
    QVERIFY(!statistics.Read(At(u"2026-06-10 12:00"_s)));
    QVERIFY2(statistics.ErrorString().contains(u"review"_s), qPrintable(statistics.ErrorString()));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(ReviewStatisticsTest)
#include "ReviewStatisticsTest.moc"
