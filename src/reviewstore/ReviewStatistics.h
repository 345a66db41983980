// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

// One day's reviews.
struct DayReviews
{
    int again = 0; // failed recalls (rating 1)
    int good = 0;  // the rest (ratings 2 to 4)

    int Total() const { return again + good; }
    bool operator==(const DayReviews &) const = default;
};

// One month's reviews of items seen before: their first review tells
// nothing of memory, so it is left out.
struct MonthRetention
{
    QDate month; // its first day
    int again = 0;
    int good = 0;

    // The share of good among them, 0 to 1; nothing in a month without any.
    std::optional<double> Retention() const;
    bool operator==(const MonthRetention &) const = default;
};

// The days in a row on which the learner reviewed something, up to today,
// or up to yesterday while today has no review yet.
struct StudyStreak
{
    int days = 0;
    bool includesToday = false;

    bool operator==(const StudyStreak &) const = default;
};

// A deck items were last reviewed in, with how many of them are due today.
struct DeckDue
{
    QString deckPath; // the deck's full path, as the review store keys it
    int dueToday = 0; // due today or overdue

    bool operator==(const DeckDue &) const = default;
};

// Everything the statistics window shows, as of one moment.
struct StudyRecord
{
    QDate today;
    std::vector<DayReviews> days;       // the last YearDays days, oldest first; back() is today
    std::vector<int> dueForecast;       // items due on today and the days after it
    std::vector<MonthRetention> months; // the last MonthCount months, oldest first
    StudyStreak streak;
    std::vector<DeckDue> decks; // most due first, then by file name and path
    bool anyReview = false;     // the log holds a review, of whatever time
};

// Read-only figures of the review store, aggregated by the database: a
// day's reviews are summed from the counts the store keeps per quarter hour
// as it records them, so a year of ten million reviews is read as some
// 35,000 rows, never row by row. Days begin at midnight in the time zone of the
// clock's reading handed to each call, so a day of a change to or from
// summer time has 23 or 25 hours.
class ReviewStatistics
{
public:
    static constexpr int YearDays = 365;
    static constexpr int ForecastDays = 30;
    static constexpr int MonthCount = 12;

    // The width of the fields a day's counts are packed into when it is
    // counted from the log (a day that does not begin on a quarter hour of
    // UTC, see the source): a day of 2^21 reviews or more is counted in a
    // second pass.
    static constexpr int MaxFieldBits = 21;

    // connectionName: the name of an open Qt SQL connection to the store
    // (the store's own will do: nothing here writes). An empty name, or one
    // whose connection is gone or not open, reads as no store at all.
    // fieldBits narrower than MaxFieldBits only serves tests of the second
    // pass.
    explicit ReviewStatistics(QString connectionName, int fieldBits = MaxFieldBits);

    // True when the database is open to be read.
    bool Available() const;
    // The database's file, as the connection names it.
    QString FileName() const;

    // Every figure as of now; nothing when the store cannot be read, and
    // ErrorString() then says why.
    std::optional<StudyRecord> Read(const QDateTime &now);

    // Reviews on each of the last `days` days, oldest first, today last.
    std::optional<std::vector<DayReviews>> ReviewsPerDay(const QDateTime &now, int days);
    // Items due on today and each of the `days` - 1 days after it, by
    // item.due_ms; an item overdue counts on today.
    std::optional<std::vector<int>> DueForecast(const QDateTime &now, int days);
    // The last `months` months, this one last.
    std::optional<std::vector<MonthRetention>> RetentionPerMonth(const QDateTime &now, int months);
    std::optional<StudyStreak> Streak(const QDateTime &now);
    // Every deck that items were last seen in (an item whose place was
    // forgotten is in none), with its items due today: the most due first,
    // then by the deck's file name, then by its path.
    std::optional<std::vector<DeckDue>> DecksDue(const QDateTime &now);
    std::optional<bool> AnyReview();

    const QString &ErrorString() const { return m_error; }

private:
    // A range of the clock, [begin, end) in ms since the epoch.
    struct Span
    {
        qint64 begin = 0;
        qint64 end = 0;
    };
    // The reviews of one day: all, again, and of those the reviews of items
    // seen before.
    struct DayCounts
    {
        qint64 total = 0;
        qint64 again = 0;
        qint64 seen = 0;
        qint64 seenAgain = 0;
    };
    // One row a span, in order, of the values columns take of it: SQL
    // expressions that read the span's bounds as b and e.
    std::optional<std::vector<QVariantList>> SelectBySpan(const QStringList &columns,
                                                          const std::vector<Span> &spans);
    // The reviews of each day from first to last, in one pass over the index.
    std::optional<std::vector<DayCounts>> CountDays(const QDateTime &now, const QDate &first,
                                                    const QDate &last);
    static std::vector<DayReviews> ReviewsOf(const std::vector<DayCounts> &days);
    // The retention of `months` months from firstMonth on, summed from days,
    // whose first is firstDay.
    static std::vector<MonthRetention> MonthsOf(const std::vector<DayCounts> &days,
                                                const QDate &firstDay, const QDate &firstMonth,
                                                int months);
    // The streak, taking the reviews of the last known.size() days (today
    // last) from known and asking the store only for the days before.
    std::optional<StudyStreak> StreakAfter(const QDateTime &now,
                                           const std::vector<DayReviews> &known);
    bool Fail(const QString &reason);

    QString m_connectionName;
    int m_fieldBits = MaxFieldBits;
    QString m_error;
};
