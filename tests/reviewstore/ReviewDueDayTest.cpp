// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStore.h"
#include "support/LocalTimeZone.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using review::Rating;

namespace {

const QString Deck = u"/d/a.txt"_s;

qint64 StoredDueMs(const QString &file)
{
    qint64 due = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"look"_s);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(u"SELECT due_ms FROM item"_s, db);
            if (query.next())
                due = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(u"look"_s);
    return due;
}

// Where a local day ends, as the study counts it: the next day's start.
qint64 EndOf(const QDate &day)
{
    return day.addDays(1).startOfDay().toMSecsSinceEpoch();
}

} // namespace

// An item comes back on the local calendar day of its review plus its
// interval, also where the days between are 23 or 25 hours long.
class ReviewDueDayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueOnTheCalendarDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("reviewed"); // local time in the zone
        QTest::addColumn<bool>("good");          // the first review; else again
        QTest::addColumn<QDate>("due");
        const auto at = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2025, month, day), QTime(hour, minute));
        };
        // Europe/Berlin puts the clock forward at 02:00 on 30 March and back
        // at 03:00 on 26 October.
        QTest::newRow("Berlin, again late before the short day")
            << "Europe/Berlin"_ba << at(3, 29, 23, 30) << false << QDate(2025, 3, 30);
        QTest::newRow("Berlin, again at an hour the next day skips")
            << "Europe/Berlin"_ba << at(3, 29, 2, 30) << false << QDate(2025, 3, 30);
        QTest::newRow("Berlin, good late three days before the short day")
            << "Europe/Berlin"_ba << at(3, 28, 23, 30) << true << QDate(2025, 3, 31);
        QTest::newRow("Berlin, again early on the short day")
            << "Europe/Berlin"_ba << at(3, 30, 0, 30) << false << QDate(2025, 3, 31);
        QTest::newRow("Berlin, again late before the long day")
            << "Europe/Berlin"_ba << at(10, 25, 23, 30) << false << QDate(2025, 10, 26);
        QTest::newRow("Berlin, again early on the long day")
            << "Europe/Berlin"_ba << at(10, 26, 0, 30) << false << QDate(2025, 10, 27);
        // America/New_York: forward at 02:00 on 9 March, back at 02:00 on
        // 2 November.
        QTest::newRow("New York, again late before the short day")
            << "America/New_York"_ba << at(3, 8, 23, 30) << false << QDate(2025, 3, 9);
        QTest::newRow("New York, again early on the short day")
            << "America/New_York"_ba << at(3, 9, 0, 30) << false << QDate(2025, 3, 10);
        QTest::newRow("New York, good late before the long day")
            << "America/New_York"_ba << at(11, 1, 23, 30) << true << QDate(2025, 11, 4);
        QTest::newRow("New York, again early on the long day")
            << "America/New_York"_ba << at(11, 2, 0, 30) << false << QDate(2025, 11, 3);
        QTest::newRow("New York, again in the hour that comes twice")
            << "America/New_York"_ba << at(11, 2, 1, 30) << false << QDate(2025, 11, 3);
        QTest::newRow("Tokyo, no change of the clock")
            << "Asia/Tokyo"_ba << at(3, 29, 23, 30) << false << QDate(2025, 3, 30);
    }

    void dueOnTheCalendarDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, reviewed);
        QFETCH(bool, good);
        QFETCH(QDate, due);
        const LocalTimeZone local(zone);
        // Made in the zone: the row's fields were made before it was set.
        const QDateTime when(reviewed.date(), reviewed.time());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"reviews.sqlite"_s);
        const review::Scheduler scheduler;
        const auto outcome = ReviewStore(file).Record(
            {{5, 7}, Deck, 0}, good ? Rating::Good : Rating::Again, when, scheduler);
        QVERIFY(outcome);
        QCOMPARE(when.date().daysTo(due), outcome->IntervalDays);

        const qint64 dueMs = StoredDueMs(file);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(dueMs).date(), due);
        // The study of the day before does not bring it; that of its day does.
        ReviewStore store(file);
        QCOMPARE(store.CountDue(Deck, EndOf(due.addDays(-1))), 0);
        QCOMPARE(store.CountDue(Deck, EndOf(due)), 1);
    }

    // Failed just after midnight on the long day, the item is not due again
    // that evening, so that a second failure does not count as one of the
    // same day.
    void againOnTheLongDayComesBackTheNextDay()
    {
        const LocalTimeZone local("Europe/Berlin"_ba);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ReviewStore store(dir.filePath(u"reviews.sqlite"_s));
        const review::Scheduler scheduler;
        const QDate day(2025, 10, 26);
        QVERIFY(store.Record({{5, 7}, Deck, 0}, Rating::Again, QDateTime(day, QTime(0, 30)),
                             scheduler));
        QCOMPARE(store.CountDue(Deck, QDateTime(day, QTime(23, 45)).toMSecsSinceEpoch()), 0);
        QCOMPARE(store.CountDue(Deck, EndOf(day)), 0);
        QCOMPARE(store.CountDue(Deck, EndOf(day.addDays(1))), 1);
    }
};

QTEST_GUILESS_MAIN(ReviewDueDayTest)
#include "ReviewDueDayTest.moc"
