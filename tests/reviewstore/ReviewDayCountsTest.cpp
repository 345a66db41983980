// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/FsrsScheduler.h"
#include "reviewstore/ReviewSchema.h"
#include "reviewstore/ReviewStatistics.h"
#include "reviewstore/ReviewStore.h"
#include "support/LocalTimeZone.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <map>

using namespace Qt::StringLiterals;

// The statistics sum days from the counts the store keeps per quarter hour;
// on randomised stores they must equal the log itself, counted here review
// by review in the days of the clock that reads them, whichever way the log
// was written: rows put in by any writer, a store of the release before the
// counts brought up to date, or reviews recorded by the store in one time
// zone (some of them then deleted, places forgotten) and read in another.
// Reviews crowd around local midnights and the days the clocks change.
namespace {

enum class Way
{
    Written,  // rows inserted into the log of a store of today
    Upgraded, // rows inserted into a store of the first version, then opened
    Recorded, // reviews recorded by the store, a few deleted, places forgotten
};

constexpr qint64 HourMs = 3600 * 1000;
constexpr int LogDays = 420;

// The clock that reads the record: in a time zone, or at a plain offset.
QDateTime ReaderNow(const QString &zone)
{
    const QDateTime local(QDate(2026, 11, 2), QTime(9, 0));
    if (zone.startsWith(u"+"_s))
        return QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, zone.mid(1).toInt());
    return QDateTime(local.date(), local.time(), QTimeZone(zone.toLatin1()));
}

QDate DayOf(qint64 ms, const QDateTime &now)
{
    return now.timeSpec() == Qt::TimeZone
               ? QDateTime::fromMSecsSinceEpoch(ms, now.timeZone()).date()
               : QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, now.offsetFromUtc()).date();
}

// Times of reviews over the LogDays before now: half anywhere, half within
// two hours of a local midnight of the reader or of a change of its clock.
std::vector<qint64> ReviewTimes(QRandomGenerator &random, const QDateTime &now, int count)
{
    const qint64 end = now.toMSecsSinceEpoch();
    const qint64 begin = end - LogDays * 24 * HourMs;
    std::vector<qint64> edges;
    for (QDate day = DayOf(begin, now); day <= now.date(); day = day.addDays(1)) {
        const QDateTime start = now.timeSpec() == Qt::TimeZone
                                    ? day.startOfDay(now.timeZone())
                                    : day.startOfDay(Qt::OffsetFromUTC, now.offsetFromUtc());
        edges.push_back(start.toMSecsSinceEpoch());
    }
    if (now.timeSpec() == Qt::TimeZone) {
        for (const auto &change : now.timeZone().transitions(QDateTime::fromMSecsSinceEpoch(begin),
                                                             QDateTime::fromMSecsSinceEpoch(end)))
            edges.push_back(change.atUtc.toMSecsSinceEpoch());
    }
    std::vector<qint64> times;
    for (int i = 0; i < count; ++i) {
        qint64 at = begin + random.bounded(end - begin);
        if (random.bounded(2) == 0) {
            const qint64 edge = edges[random.bounded(static_cast<quint32>(edges.size()))];
            at = edge - 2 * HourMs + random.bounded(4 * HourMs);
        }
        times.push_back(std::clamp(at, begin, end - 1));
    }
    return times;
}

struct Counted
{
    std::map<QDate, DayReviews> days;
    std::map<QDate, MonthRetention> months; // by the month's first day
};

// The log as it is, review by review, in the reader's days.
Counted CountLog(const QSqlDatabase &database, const QDateTime &now)
{
    Counted counted;
    QSqlQuery query(database);
    query.exec(u"SELECT reviewed_ms, rating, state FROM review"_s);
    while (query.next()) {
        const QDate day = DayOf(query.value(0).toLongLong(), now);
        const bool again = query.value(1).toInt() == 1;
        DayReviews &reviews = counted.days[day];
        (again ? reviews.again : reviews.good) += 1;
        if (query.value(2).toInt() != 0) {
            MonthRetention &month = counted.months[QDate(day.year(), day.month(), 1)];
            (again ? month.again : month.good) += 1;
        }
    }
    return counted;
}

bool Run(const QSqlDatabase &database, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(database);
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool InsertReview(const QSqlDatabase &database, qint64 item, qint64 ms, int rating, int state)
{
    return Run(database,
               u"INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
               " stability, difficulty) VALUES (?, ?, ?, ?, 0, 3.0, 5.0)"_s,
               {item, ms, rating, state});
}

} // namespace

Q_DECLARE_METATYPE(Way)

class ReviewDayCountsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRecordEqualsTheLog_data();
    void theRecordEqualsTheLog();
};

void ReviewDayCountsTest::theRecordEqualsTheLog_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("writerZone");
    QTest::addColumn<QString>("readerZone");
    QTest::newRow("written, Berlin") << Way::Written << "Europe/Berlin"_ba << u"Europe/Berlin"_s;
    QTest::newRow("written, New York")
        << Way::Written << "Europe/Berlin"_ba << u"America/New_York"_s;
    QTest::newRow("written, Kathmandu (+05:45)")
        << Way::Written << "Europe/Berlin"_ba << u"Asia/Kathmandu"_s;
    QTest::newRow("written, Lord Howe (half an hour of summer time)")
        << Way::Written << "Europe/Berlin"_ba << u"Australia/Lord_Howe"_s;
    QTest::newRow("written, an offset off the quarter hours")
        << Way::Written << "Europe/Berlin"_ba << u"+1234"_s;
    QTest::newRow("upgraded, Tokyo") << Way::Upgraded << "Asia/Tokyo"_ba << u"Asia/Tokyo"_s;
    QTest::newRow("upgraded, Berlin") << Way::Upgraded << "Asia/Tokyo"_ba << u"Europe/Berlin"_s;
    QTest::newRow("recorded in Berlin, read there")
        << Way::Recorded << "Europe/Berlin"_ba << u"Europe/Berlin"_s;
    QTest::newRow("recorded in Tokyo, read in New York")
        << Way::Recorded << "Asia/Tokyo"_ba << u"America/New_York"_s;
    QTest::newRow("recorded in New York, read in Kolkata (+05:30)")
        << Way::Recorded << "America/New_York"_ba << u"Asia/Kolkata"_s;
}

void ReviewDayCountsTest::theRecordEqualsTheLog()
{
    QFETCH(Way, way);
    QFETCH(QByteArray, writerZone);
    QFETCH(QString, readerZone);
    const QDateTime now = ReaderNow(readerZone);
    QVERIFY(now.isValid());
    QRandomGenerator random(static_cast<quint32>(qHash(QByteArray(QTest::currentDataTag()))));
    const int reviews = way == Way::Recorded ? 600 : 3000;
    const std::vector<qint64> times = ReviewTimes(random, now, reviews);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"reviews.sqlite"_s);
    {
        // A store of the first version, as the release before the counts wrote it.
        QSqlDatabase old = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"old"_s);
        old.setDatabaseName(file);
        QVERIFY(old.open());
        for (const QString &statement : reviewschema::Migrations().front())
            QVERIFY(Run(old, statement));
        QVERIFY(Run(old, u"PRAGMA user_version = 1"_s));
        if (way == Way::Upgraded) {
            QVERIFY(Run(old, u"BEGIN"_s));
            for (qint64 ms : times)
                QVERIFY(InsertReview(old, random.bounded(50), ms, 1 + random.bounded(4),
                                     random.bounded(4)));
            QVERIFY(Run(old, u"COMMIT"_s));
        }
        old.close();
    }
    QSqlDatabase::removeDatabase(u"old"_s);

    const LocalTimeZone writer(writerZone);
    ReviewStore store(file);
    QVERIFY(store.Open());
    const QSqlDatabase database = QSqlDatabase::database(store.ConnectionName());
    if (way == Way::Written) {
        QVERIFY(Run(database, u"BEGIN"_s));
        for (qint64 ms : times)
            QVERIFY(InsertReview(database, random.bounded(50), ms, 1 + random.bounded(4),
                                 random.bounded(4)));
        QVERIFY(Run(database, u"COMMIT"_s));
    } else if (way == Way::Recorded) {
        std::vector<qint64> inOrder = times;
        std::sort(inOrder.begin(), inOrder.end());
        const review::Scheduler scheduler;
        for (qint64 ms : inOrder) {
            const auto rating =
                random.bounded(3) == 0 ? review::Rating::Again : review::Rating::Good;
            ReviewedItem item;
            item.Fingerprint = {static_cast<std::uint32_t>(1 + random.bounded(40)), 7};
            item.DeckPath = u"/decks/a.txt"_s;
            QVERIFY(store.Record(item, rating, QDateTime::fromMSecsSinceEpoch(ms), scheduler));
        }
        QVERIFY(store.ForgetPlaces({1, 2, 3}));
        QVERIFY(Run(database, u"DELETE FROM review WHERE id % 7 = 0"_s));
        QVERIFY(Run(database, u"UPDATE review SET rating = 1 WHERE id % 11 = 0"_s));
    }

    ReviewStatistics statistics(store.ConnectionName());
    const auto record = statistics.Read(now);
    QVERIFY2(record, qPrintable(statistics.ErrorString()));
    const Counted log = CountLog(database, now);
    QVERIFY(!log.days.empty());
    QCOMPARE(record->today, now.date());
    for (std::size_t i = 0; i < record->days.size(); ++i) {
        const QDate day =
            now.date().addDays(static_cast<qint64>(i) + 1 - ReviewStatistics::YearDays);
        const auto counted = log.days.find(day);
        const DayReviews expected = counted != log.days.end() ? counted->second : DayReviews{};
        QVERIFY2(record->days[i] == expected, qPrintable(day.toString(Qt::ISODate)));
    }
    for (const MonthRetention &month : record->months) {
        const auto counted = log.months.find(month.month);
        const MonthRetention expected =
            counted != log.months.end() ? counted->second : MonthRetention{month.month, 0, 0};
        QCOMPARE(month.again, expected.again);
        QCOMPARE(month.good, expected.good);
    }
}

QTEST_GUILESS_MAIN(ReviewDayCountsTest)
#include "ReviewDayCountsTest.moc"
