// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReviewStatistics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Where day begins on the clock that gave now: in its time zone, or at its
// offset, or in the desktop's local time. A day that begins in a gap of
// summer time begins at the gap's end.
qint64 DayStartMs(const QDate &day, const QDateTime &now)
{
    // A named zone is passed as the zone itself, so that each day gets the offset in force on that
    // day; the offset of now counts only when now has a fixed offset.
    const QDateTime start = now.timeSpec() == Qt::TimeZone
                                ? day.startOfDay(now.timeZone())
                                : day.startOfDay(now.timeSpec(), now.offsetFromUtc());
    return start.toMSecsSinceEpoch();
}

// The reviews whose time lies in the span of the row: the range seeks the
// review_time index, which also holds rating and state.
const QString ReviewsInSpan = u"FROM review WHERE reviewed_ms >= b AND reviewed_ms < e"_s;

// One column for CountBySpan: a subquery that names b and e, the bounds in the row of span around
// it, so it works only inside that statement. The condition is appended to a WHERE clause and so
// must begin with " AND".
QString Count(const QString &condition = {})
{
    return u"(SELECT count(*) "_s + ReviewsInSpan + condition + u')';
}

} // namespace

// The share of reviews answered other than again, from 0 to 1: 3 again and 27 good give 27 / 30 =
// 0.9. A month without reviews gives nullopt, which keeps it apart from a month where all was
// forgotten (0.0).
std::optional<double> MonthRetention::Retention() const
{
    const int reviews = again + good;
    if (reviews == 0)
        return std::nullopt;
    // Without the cast the division would be one of integers, 0 for every month with a single
    // again.
    return static_cast<double>(good) / reviews;
}

ReviewStatistics::ReviewStatistics(QSqlDatabase database)
    : m_database(std::move(database))
{}

bool ReviewStatistics::Available() const
{
    return m_database.isValid() && m_database.isOpen();
}

QString ReviewStatistics::FileName() const
{
    return m_database.isValid() ? m_database.databaseName() : QString();
}

// Keeps the reason for the caller to read. Methods that return an optional call it and then return
// nullopt themselves.
bool ReviewStatistics::Fail(const QString &reason)
{
    m_error = reason;
    return false;
}

// Works out every SQL expression of columns for every span, in one statement. The result has one
// row for each span, in the order of spans, and in it one number for each column, in the order of
// columns. A span holds its begin but not its end, so spans that meet count nothing twice. There
// must be at least one span: VALUES without rows is not valid SQL, and the call would fail.
std::optional<std::vector<std::vector<qint64>>>
ReviewStatistics::CountBySpan(const QStringList &columns, const std::vector<Span> &spans)
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    // The spans as a table of numbers of our own making, each row's counts
    // taken by its own seek: SQLite then visits each day's entries of the
    // index once and sorts nothing.
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(spans.size()));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Only integers enter the text, so nothing needs quoting: the first span, from 1000 to
        // 2000, becomes (0, 1000, 2000).
        rows.append(u'(' + QString::number(i) + u", "_s + QString::number(spans[i].begin) +
                    u", "_s + QString::number(spans[i].end) + u')');
    }
    // The number i is there for ORDER BY alone: SQL promises no order without it, and the callers
    // match rows to days by position.
    const QString sql = u"WITH span(i, b, e) AS (VALUES "_s + rows.join(u", "_s) + u") SELECT "_s +
                        columns.join(u", "_s) + u" FROM span ORDER BY i"_s;

    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    std::vector<std::vector<qint64>> counts;
    counts.reserve(spans.size());
    while (query.next()) {
        std::vector<qint64> &row = counts.emplace_back();
        for (int column = 0; column < columns.size(); ++column)
            row.push_back(query.value(column).toLongLong());
    }
    // next() returns false at the end of the rows and on an error alike; only lastError tells a
    // broken read from a complete one.
    if (query.lastError().isValid()) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    // RetentionPerMonth indexes the rows by the number of its spans, so a shorter answer must not
    // get through.
    if (counts.size() != spans.size()) {
        Fail(u"the database answered %1 of %2 spans"_s.arg(counts.size()).arg(spans.size()));
        return std::nullopt;
    }
    return counts;
}

// One entry for each of the last days, a day without reviews included, oldest first and today
// last: days = 3 gives the day before yesterday, yesterday and today. StreakAfter relies on this
// order.
std::optional<std::vector<DayReviews>> ReviewStatistics::ReviewsPerDay(const QDateTime &now,
                                                                       int days)
{
    const QDate today = now.date();
    std::vector<Span> spans;
    for (int ago = days - 1; ago >= 0; --ago) {
        const QDate day = today.addDays(-ago);
        // The end is the start of the next day, not 24 hours later: a day on which the clocks
        // change is shorter or longer.
        spans.push_back({DayStartMs(day, now), DayStartMs(day.addDays(1), now)});
    }
    // Good is all but again: ratings are 1 to 4, and a second filtered
    // scan would cost as much as the first two together.
    const auto counts = CountBySpan({Count(), Count(u" AND rating = 1"_s)}, spans);
    if (!counts)
        return std::nullopt;
    std::vector<DayReviews> reviews;
    reviews.reserve(counts->size());
    for (const std::vector<qint64> &row : *counts) {
        // With 10 reviews in row[0], 3 of them again in row[1], the day gets 3 again and 7 good.
        const auto again = static_cast<int>(row[1]);
        reviews.push_back({again, static_cast<int>(row[0]) - again});
    }
    return reviews;
}

std::optional<std::vector<int>> ReviewStatistics::DueForecast(const QDateTime &now, int days)
{
    const QDate today = now.date();
    std::vector<Span> spans;
    for (int ahead = 0; ahead < days; ++ahead) {
        const QDate day = today.addDays(ahead);
        // Today's span has no lower bound, so items overdue from earlier days count as due today.
        spans.push_back({ahead == 0 ? std::numeric_limits<qint64>::min() : DayStartMs(day, now),
                         DayStartMs(day.addDays(1), now)});
    }
    const auto counts =
        CountBySpan({u"(SELECT count(*) FROM item WHERE due_ms >= b AND due_ms < e)"_s}, spans);
    if (!counts)
        return std::nullopt;
    std::vector<int> due;
    due.reserve(counts->size());
    for (const std::vector<qint64> &row : *counts)
        due.push_back(static_cast<int>(row[0]));
    return due;
}

std::optional<std::vector<MonthRetention>> ReviewStatistics::RetentionPerMonth(const QDateTime &now,
                                                                               int months)
{
    // Counting back from the first of the month keeps each span on whole months; addMonths from
    // the 31st would be cut to the last day of a shorter month.
    const QDate thisMonth(now.date().year(), now.date().month(), 1);
    std::vector<Span> spans;
    std::vector<MonthRetention> retention;
    for (int ago = months - 1; ago >= 0; --ago) {
        const QDate month = thisMonth.addMonths(-ago);
        spans.push_back({DayStartMs(month, now), DayStartMs(month.addMonths(1), now)});
        // Filled in step with spans, so that index i means the same month in both when the counts
        // come in.
        retention.push_back({month, 0, 0});
    }
    // Both counts leave out reviews of state 0; with the same filter in each, the difference of
    // the two is the number of good ones.
    const auto counts = CountBySpan(
        {Count(u" AND state != 0"_s), Count(u" AND state != 0 AND rating = 1"_s)}, spans);
    if (!counts)
        return std::nullopt;
    for (std::size_t i = 0; i < retention.size(); ++i) {
        const auto again = static_cast<int>((*counts)[i][1]);
        retention[i].again = again;
        retention[i].good = static_cast<int>((*counts)[i][0]) - again;
    }
    return retention;
}

std::optional<StudyStreak> ReviewStatistics::Streak(const QDateTime &now)
{
    return StreakAfter(now, {});
}

// The entries of known must be consecutive days, oldest first, the last being the day of now, as
// ReviewsPerDay gives them. With known empty every day is asked of the database.
std::optional<StudyStreak> ReviewStatistics::StreakAfter(const QDateTime &now,
                                                         const std::vector<DayReviews> &known)
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    const QDate today = now.date();
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    bool prepared = false;
    // Whether the learner reviewed anything on day: from known while it
    // reaches back that far, else asked of the index, one seek a day.
    const auto studied = [&](const QDate &day) -> std::optional<bool> {
        // With 3 entries in known, today (back 0) is entry 2 and yesterday (back 1) entry 1; back
        // 3 is beyond them and goes to the database.
        const qint64 back = day.daysTo(today);
        if (back < static_cast<qint64>(known.size()))
            return known[known.size() - 1 - static_cast<std::size_t>(back)].Total() > 0;
        // Prepared at the first day beyond known, and once only: a streak that ends within known
        // needs no query.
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
        // Ends the read, so that the statement holds nothing open in the database until the next
        // day is bound.
        query.finish();
        return any;
    };

    StudyStreak streak;
    const std::optional<bool> todayStudied = studied(today);
    if (!todayStudied)
        return std::nullopt;
    streak.includesToday = *todayStudied;
    // A day without reviews ends the streak, except today, which may still get some: reviews on
    // the three days before today and none today give 3 days with includesToday false.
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

std::optional<bool> ReviewStatistics::AnyReview()
{
    if (!Available()) {
        Fail(u"the database is not open"_s);
        return std::nullopt;
    }
    QSqlQuery query(m_database);
    if (!query.exec(u"SELECT EXISTS (SELECT 1 FROM review)"_s) || !query.next()) {
        Fail(query.lastError().text());
        return std::nullopt;
    }
    return query.value(0).toBool();
}

// Reads the whole record or nothing: when one part fails, nullopt is returned and the error of
// that part is kept.
std::optional<StudyRecord> ReviewStatistics::Read(const QDateTime &now)
{
    StudyRecord record;
    record.today = now.date();
    auto days = ReviewsPerDay(now, YearDays);
    if (!days)
        return std::nullopt;
    record.days = std::move(*days);
    auto due = DueForecast(now, ForecastDays);
    // Each part is read only when the one before it succeeded, so a later query cannot replace the
    // first error, and the check of any below covers all four.
    auto months = due ? RetentionPerMonth(now, MonthCount) : std::nullopt;
    // Takes the days from record, where they were moved above, and so saves a query for each day
    // of the streak they cover.
    auto streak = months ? StreakAfter(now, record.days) : std::nullopt;
    auto any = streak ? AnyReview() : std::nullopt;
    if (!any)
        return std::nullopt;
    record.dueForecast = std::move(*due);
    record.months = std::move(*months);
    record.streak = *streak;
    record.anyReview = *any;
    m_error.clear();
    return record;
}
