// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/DueDay.h"
#include "support/LocalTimeZone.h"

#include <QTest>

// The table of local days that an import reads its reviews' days from tells
// the same days as the local time of QDateTime, also on the days the clock
// changes, and the same due days as the store's own reviews get.
class LocalDaysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameDaysAsTheLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("America/New_York") << QByteArray("America/New_York");
        QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo");
        QTest::newRow("Australia/Lord_Howe, half-hour changes")
            << QByteArray("Australia/Lord_Howe");
    }
    void sameDaysAsTheLocalTime()
    {
        QFETCH(QByteArray, zone);
        const LocalTimeZone local(zone);
        const qint64 from = QDateTime(QDate(2023, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
        const qint64 to = QDateTime(QDate(2026, 12, 31), QTime(23, 59)).toMSecsSinceEpoch();
        const LocalDays days(from, to);
        // Every 37 minutes for four years: every hour of the day, the hours
        // around every change of the clock among them.
        constexpr qint64 Step = 37 * 60 * 1000;
        for (qint64 ms = from; ms <= to; ms += Step) {
            const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
            QCOMPARE(days.DayOf(ms), at.date());
            if ((ms / Step) % 7 == 0) {
                for (const int interval : {1, 3, 30, 200}) {
                    const qint64 due = days.DueMsOf(ms, interval);
                    QCOMPARE(QDateTime::fromMSecsSinceEpoch(due).date(),
                             QDateTime::fromMSecsSinceEpoch(DueMsOf(at, interval)).date());
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(LocalDaysTest)
#include "LocalDaysTest.moc"
