// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStatistics.h"

#include "reviewstore/StoreConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Where day begins on the clock that gave now: in its time zone, or at its
// offset, or in the desktop's local time. A day that begins in a gap of
// summer time begins at the gap's end.
qint64 DayStartMs(const QDate &day, const QDateTime &now)
{
    const QDateTime start = now.timeSpec() == Qt::TimeZone
                                ? day.startOfDay(now.timeZone())
                                : day.startOfDay(now.timeSpec(), now.offsetFromUtc());
    return start.toMSecsSinceEpoch();
}

// A day is counted from the counts the store keeps per quarter hour of UTC
// (review_quarter, one seek and at most 100 rows a day) when it begins and
// ends on a quarter hour, as every day of today's time zones does; the
// answer is then "reviews again seen seenAgain".
//
// A day of another offset is counted from the log instead, in one pass over
// its entries of the review_time index, which also holds rating and state:
// the number of rows, and one sum that packs three counts into fields of
// fieldBits bits each, again (rating 1) lowest, then the reviews of items
// seen before (state not 0), then those of them that were again. A field
// never holds more than the day's rows, so while they are fewer than
// 2^fieldBits no field spills into the next (three fields of 21 bits just
// fill SQLite's 63 bits of a positive integer); a day with more is counted
// again field by field. The answer is then "rows packed".
const QString ReviewsInSpan = u"FROM review WHERE reviewed_ms >= b AND reviewed_ms < e"_s;
constexpr qint64 QuarterMs = 15 * 60 * 1000;

QString DayCountsOfSpan(int fieldBits)
{
    const qint64 field = qint64(1) << fieldBits;
    const QString quarters =
        u"(SELECT sum(reviews) || ' ' || sum(again) || ' ' || sum(seen) || ' ' || sum(seen_again)"
        " FROM review_quarter WHERE start_ms >= b AND start_ms < e)"_s;
    const QString packed =
        u"(SELECT count(*) || ' ' || sum(CASE WHEN rating = 1"
        " THEN (CASE WHEN state = 0 THEN 1 ELSE %1 END)"
        " ELSE (CASE WHEN state = 0 THEN 0 ELSE %2 END) END) "_s.arg(1 + field + field * field)
            .arg(field) +
        ReviewsInSpan + u')';
    return u"CASE WHEN b % %1 = 0 AND e % %1 = 0 THEN %2 ELSE %3 END"_s.arg(QuarterMs).arg(quarters,
                                                                                           packed);
}

const QString ExactDayCounts =
    u"SELECT count(*), ifnull(sum(rating = 1), 0), ifnull(sum(state != 0), 0),"
    " ifnull(sum(state != 0 AND rating = 1), 0)"
    " FROM review WHERE reviewed_ms >= :b AND reviewed_ms < :e"_s;

// Months from the month of `from` to the month of `to`.
int MonthsBetween(const QDate &from, const QDate &to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

} // namespace

std::optional<double> MonthRetention::Retention() const
{
    const int reviews = again + good;
    if (reviews == 0)
        return std::nullopt;
    return static_cast<double>(good) / reviews;
}

ReviewStatistics::ReviewStatistics(QString connectionName, int fieldBits)
    : m_connectionName(std::move(connectionName))
    , m_fieldBits(std::clamp(fieldBits, 1, MaxFieldBits))
{}

bool ReviewStatistics::Available() const
{
    const QSqlDatabase database = StoreConnection(m_connectionName);
    return database.isValid() && database.isOpen();
}

QString ReviewStatistics::FileName() const
{
    const QSqlDatabase database = StoreConnection(m_connectionName);
    return database.isValid() ? database.databaseName() : QString();
}

bool ReviewStatistics::Fail(const QString &reason)
{
    m_error = reason;
    return false;
}

std::optional<std::vector<QVariantList>>
ReviewStatistics::SelectBySpan(const QStringList &columns, const std::vector<Span> &spans)
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    // The spans as a table of numbers of our own making, each row's figures
    // taken by a seek of its own: the index is visited once a span and
    // nothing is sorted but the spans.
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(spans.size()));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        rows.append(u'(' + QString::number(i) + u", "_s + QString::number(spans[i].begin) +
                    u", "_s + QString::number(spans[i].end) + u')');
    }
    const QString sql = u"WITH span(i, b, e) AS (VALUES "_s + rows.join(u", "_s) + u") SELECT "_s +
                        columns.join(u", "_s) + u" FROM span ORDER BY i"_s;

    QSqlQuery query(StoreConnection(m_connectionName));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    std::vector<QVariantList> values;
    values.reserve(spans.size());
    while (query.next()) {
        QVariantList &row = values.emplace_back();
        for (int column = 0; column < columns.size(); ++column)
            row.append(query.value(column));
    }
    if (query.lastError().isValid()) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    if (values.size() != spans.size()) {
        Fail(u"the database answered %1 of %2 spans"_s.arg(values.size()).arg(spans.size()));
        return std::nullopt;
    }
    return values;
}

std::optional<std::vector<ReviewStatistics::DayCounts>>
ReviewStatistics::CountDays(const QDateTime &now, const QDate &first, const QDate &last)
{
    std::vector<Span> spans;
    for (QDate day = first; day <= last; day = day.addDays(1))
        spans.push_back({DayStartMs(day, now), DayStartMs(day.addDays(1), now)});
    const auto rows = SelectBySpan({DayCountsOfSpan(m_fieldBits)}, spans);
    if (!rows)
        return std::nullopt;

    std::vector<DayCounts> days(rows->size());
    QSqlQuery exact(StoreConnection(m_connectionName));
    bool prepared = false;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // Nothing for a day without reviews.
        const QStringList counts = (*rows)[i].value(0).toString().split(u' ');
        DayCounts &day = days[i];
        if (counts.size() == 4) {
            day = {counts[0].toLongLong(), counts[1].toLongLong(), counts[2].toLongLong(),
                   counts[3].toLongLong()};
            continue;
        }
        if (counts.size() != 2)
            continue;
        day.total = counts[0].toLongLong();
        const qint64 packed = counts[1].toLongLong();
        const qint64 mask = (qint64(1) << m_fieldBits) - 1;
        day.again = packed & mask;
        day.seen = (packed >> m_fieldBits) & mask;
        day.seenAgain = (packed >> 2 * m_fieldBits) & mask;
        if (day.total <= mask)
            continue;
        if (!prepared && !(prepared = exact.prepare(ExactDayCounts))) {
            Fail(exact.lastError().text());
            return std::nullopt;
        }
        exact.bindValue(u":b"_s, spans[i].begin);
        exact.bindValue(u":e"_s, spans[i].end);
        if (!exact.exec() || !exact.next()) {
            Fail(exact.lastError().text());
            return std::nullopt;
        }
        day = {exact.value(0).toLongLong(), exact.value(1).toLongLong(),
               exact.value(2).toLongLong(), exact.value(3).toLongLong()};
        exact.finish();
    }
    return days;
}

std::vector<DayReviews> ReviewStatistics::ReviewsOf(const std::vector<DayCounts> &days)
{
    std::vector<DayReviews> reviews;
    reviews.reserve(days.size());
    // Good is all but again: ratings are 1 to 4.
    for (const DayCounts &day : days)
        reviews.push_back({static_cast<int>(day.again), static_cast<int>(day.total - day.again)});
    return reviews;
}

std::vector<MonthRetention> ReviewStatistics::MonthsOf(const std::vector<DayCounts> &days,
                                                       const QDate &firstDay,
                                                       const QDate &firstMonth, int months)
{
    std::vector<MonthRetention> retention;
    for (int month = 0; month < months; ++month)
        retention.push_back({firstMonth.addMonths(month), 0, 0});
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int month = MonthsBetween(firstMonth, firstDay.addDays(static_cast<qint64>(i)));
        if (month < 0 || month >= months)
            continue;
        MonthRetention &sum = retention[static_cast<std::size_t>(month)];
        sum.again += static_cast<int>(days[i].seenAgain);
        sum.good += static_cast<int>(days[i].seen - days[i].seenAgain);
    }
    return retention;
}

std::optional<std::vector<DayReviews>> ReviewStatistics::ReviewsPerDay(const QDateTime &now,
                                                                       int days)
{
    const QDate today = now.date();
    const auto counts = CountDays(now, today.addDays(1 - days), today);
    if (!counts)
        return std::nullopt;
    return ReviewsOf(*counts);
}

std::optional<std::vector<int>> ReviewStatistics::DueForecast(const QDateTime &now, int days)
{
    const QDate today = now.date();
    std::vector<Span> spans;
    for (int ahead = 0; ahead < days; ++ahead) {
        const QDate day = today.addDays(ahead);
        spans.push_back({ahead == 0 ? std::numeric_limits<qint64>::min() : DayStartMs(day, now),
                         DayStartMs(day.addDays(1), now)});
    }
    const auto counts =
        SelectBySpan({u"(SELECT count(*) FROM item WHERE due_ms >= b AND due_ms < e)"_s}, spans);
    if (!counts)
        return std::nullopt;
    std::vector<int> due;
    due.reserve(counts->size());
    for (const QVariantList &row : *counts)
        due.push_back(row.value(0).toInt());
    return due;
}

std::optional<std::vector<MonthRetention>> ReviewStatistics::RetentionPerMonth(const QDateTime &now,
                                                                               int months)
{
    const QDate today = now.date();
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(1 - months);
    const auto days = CountDays(now, firstMonth, today);
    if (!days)
        return std::nullopt;
    return MonthsOf(*days, firstMonth, firstMonth, months);
}

std::optional<StudyStreak> ReviewStatistics::Streak(const QDateTime &now)
{
    return StreakAfter(now, {});
}

std::optional<StudyStreak> ReviewStatistics::StreakAfter(const QDateTime &now,
                                                         const std::vector<DayReviews> &known)
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    const QDate today = now.date();
    QSqlQuery query(StoreConnection(m_connectionName));
    query.setForwardOnly(true);
    bool prepared = false;
    // Whether the learner reviewed anything on day: from known while it
    // reaches back that far, else asked of the index, one seek a day.
    const auto studied = [&](const QDate &day) -> std::optional<bool> {
        const qint64 back = day.daysTo(today);
        if (back < static_cast<qint64>(known.size()))
            return known[known.size() - 1 - static_cast<std::size_t>(back)].Total() > 0;
        if (!prepared &&
            !(prepared = query.prepare(u"SELECT EXISTS (SELECT 1 FROM review"
                                       " WHERE reviewed_ms >= :b AND reviewed_ms < :e)"_s))) {
            Fail(query.lastError().text());
            return std::nullopt;
        }
        query.bindValue(u":b"_s, DayStartMs(day, now));
        query.bindValue(u":e"_s, DayStartMs(day.addDays(1), now));
        if (!query.exec() || !query.next()) {
            Fail(query.lastError().text());
            return std::nullopt;
        }
        const bool any = query.value(0).toBool();
        query.finish();
        return any;
    };

    StudyStreak streak;
    const std::optional<bool> todayStudied = studied(today);
    if (!todayStudied)
        return std::nullopt;
    streak.includesToday = *todayStudied;
    for (QDate day = streak.includesToday ? today : today.addDays(-1);; day = day.addDays(-1)) {
        const std::optional<bool> dayStudied = studied(day);
        if (!dayStudied)
            return std::nullopt;
        if (!*dayStudied)
            break;
        ++streak.days;
    }
    return streak;
}

std::optional<std::vector<DeckDue>> ReviewStatistics::DecksDue(const QDateTime &now)
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    // One pass over the item_deck_due index.
    QSqlQuery query(StoreConnection(m_connectionName));
    query.setForwardOnly(true);
    if (!query.prepare(u"SELECT deck_path, sum(due_ms < :e) FROM item WHERE deck_path != ''"
                       " GROUP BY deck_path"_s)) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    query.bindValue(u":e"_s, DayStartMs(now.date().addDays(1), now));
    if (!query.exec()) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    std::vector<DeckDue> decks;
    while (query.next())
        decks.push_back({query.value(0).toString(), query.value(1).toInt()});
    if (query.lastError().isValid()) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    const auto fileName = [](const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); };
    std::sort(decks.begin(), decks.end(), [&fileName](const DeckDue &a, const DeckDue &b) {
        if (a.dueToday != b.dueToday)
            return a.dueToday > b.dueToday;
        if (const int byName = fileName(a.deckPath).compare(fileName(b.deckPath)); byName != 0)
            return byName < 0;
        return a.deckPath < b.deckPath;
    });
    return decks;
}

std::optional<bool> ReviewStatistics::AnyReview()
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    QSqlQuery query(StoreConnection(m_connectionName));
    if (!query.exec(u"SELECT EXISTS (SELECT 1 FROM review)"_s) || !query.next()) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    return query.value(0).toBool();
}

std::optional<StudyRecord> ReviewStatistics::Read(const QDateTime &now)
{
    StudyRecord record;
    record.today = now.date();
    // One pass over the days of the year and of the months shown, which
    // reach back further when the year began in the middle of a month.
    const QDate firstMonth =
        QDate(record.today.year(), record.today.month(), 1).addMonths(1 - MonthCount);
    const QDate firstDay = std::min(firstMonth, record.today.addDays(1 - YearDays));
    const auto days = CountDays(now, firstDay, record.today);
    if (!days)
        return std::nullopt;
    const std::vector<DayCounts> year(days->end() - YearDays, days->end());
    record.days = ReviewsOf(year);
    record.months = MonthsOf(*days, firstDay, firstMonth, MonthCount);
    auto due = DueForecast(now, ForecastDays);
    auto streak = due ? StreakAfter(now, record.days) : std::nullopt;
    auto decks = streak ? DecksDue(now) : std::nullopt;
    auto any = decks ? AnyReview() : std::nullopt;
    if (!any)
        return std::nullopt;
    record.dueForecast = std::move(*due);
    record.streak = *streak;
    record.decks = std::move(*decks);
    record.anyReview = *any;
    m_error.clear();
    return record;
}
