// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewSample.h"

#include "reviewstore/ReviewSchema.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One made-up item as it stands after its latest review. WriteSampleStudy keeps these in a vector
// where the item with id n sits at index n - 1, updates them review by review, and writes them out
// as the item table at the end.
struct Item
{
    qint64 id = 0;
    int dueDay = 0; // days from the period's first day
    double interval = 0;
    int reps = 0;
    int lapses = 0;
    int state = 0; // 0 new, 1 learning, 2 review, 3 relearning
    qint64 lastMs = 0;
};

// Always returns false, so a caller can report and leave in one statement; error may be null.
bool Fail(const QSqlQuery &query, QString *error)
{
    if (error)
        *error = query.lastError().text();
    return false;
}

} // namespace

bool CreateReviewStore(const QString &path, const QString &connectionName, QString *error)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
    database.setDatabaseName(path);
    if (!database.open()) {
        if (error)
            *error = database.lastError().text();
        return false;
    }
    QSqlQuery query(database);
    for (const QStringList &step : reviewschema::Migrations()) {
        for (const QString &statement : step) {
            if (!query.exec(statement))
                return Fail(query, error);
        }
    }
    if (!query.exec(u"PRAGMA user_version = %1"_s.arg(reviewschema::CurrentVersion())))
        return Fail(query, error);
    return true;
}

// Simulates the period day by day, inserting a review row per answer, then writes each item's
// final state. The same seed, study and now give the same rows, as long as the order of random
// draws is kept.
bool WriteSampleStudy(QSqlDatabase database, const SampleStudy &study, const QDateTime &now,
                      QString *error)
{
    QRandomGenerator random(study.seed);
    // With 120 days, day 0 is 119 days ago and day 119 is today.
    const QDate first = now.date().addDays(1 - study.days);
    const auto dayMs = [&](int day, double hours) {
        const QDateTime start = first.addDays(day).startOfDay(now.timeZone());
        return start.toMSecsSinceEpoch() + static_cast<qint64>(hours * 3600000);
    };

    QSqlQuery review(database);
    if (!database.transaction() ||
        !review.prepare(u"INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
                        " stability, difficulty) VALUES (?, ?, ?, ?, ?, ?, ?)"_s))
        return Fail(review, error);

    std::vector<Item> items;
    // Items seen, soonest due first.
    const auto later = [&items](std::size_t a, std::size_t b) {
        // A priority_queue puts its greatest element on top, so the reversed comparison brings up
        // the smallest dueDay. An item's dueDay may change only while its index is out of the
        // queue, or the heap order breaks.
        return items[a].dueDay > items[b].dueDay;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> due(later);
    for (int day = 0; day < study.days; ++day) {
        const bool lastWeek = day >= study.days - 7;
        if (!lastWeek && random.generateDouble() > study.studyDayShare)
            continue;
        // Between 0.6 and 1.4 times the average: 60 gives 36 to 83 reviews.
        const int today =
            static_cast<int>(study.reviewsPerDay * (0.6 + 0.8 * random.generateDouble()));
        std::vector<std::size_t> chosen;
        while (static_cast<int>(chosen.size()) < today && !due.empty() &&
               items[due.top()].dueDay <= day) {
            chosen.push_back(due.top());
            due.pop();
        }
        // New items get only the room that due ones left.
        for (int fresh = 0; static_cast<int>(chosen.size()) < today && fresh < study.newItemsPerDay;
             ++fresh) {
            items.push_back({static_cast<qint64>(items.size()) + 1, day, 0, 0, 0, 0, 0});
            chosen.push_back(items.size() - 1);
        }
        // A learner with more time than due items reviews ahead.
        while (static_cast<int>(chosen.size()) < today && !due.empty()) {
            chosen.push_back(due.top());
            due.pop();
        }
        double hour = 7 + 12 * random.generateDouble();
        for (const std::size_t index : chosen) {
            Item &item = items[index];
            // Each review follows the last by at most 72 seconds; the cap keeps a very long
            // session within its day.
            hour = std::min(hour + random.generateDouble() * 0.02, 23.9);
            const qint64 ms = dayMs(day, hour);
            // Failures grow rarer as an item is learned.
            const double failure = item.reps == 0 ? 0.25 : 0.06 + 0.12 / item.reps;
            const bool again = random.generateDouble() < failure;
            // Counts full 24-hour spans, not calendar days: 36 hours give 1. It needs the previous
            // lastMs, which is overwritten below.
            const int elapsed =
                item.reps == 0 ? 0 : static_cast<int>((ms - item.lastMs) / 86400000);
            // The review row records the state before this answer, so a first review has 0.
            const int state = item.state;
            if (again) {
                item.interval = 1;
                item.state = item.reps == 0 ? 1 : 3;
                ++item.lapses;
            } else {
                // Successes in a row give 2, 4.8 and 11.52 days, due after 2, 5 and 12; a failure
                // drops back to 1.
                item.interval = item.reps == 0 ? 2 : std::max(1.0, item.interval * 2.4);
                item.state = 2;
            }
            ++item.reps;
            item.lastMs = ms;
            item.dueDay = day + static_cast<int>(std::lround(item.interval));
            review.addBindValue(item.id);
            review.addBindValue(ms);
            review.addBindValue(again ? 1 : 3);
            review.addBindValue(state);
            review.addBindValue(elapsed);
            review.addBindValue(item.interval);
            review.addBindValue(again ? 6.5 : 5.0);
            if (!review.exec())
                return Fail(review, error);
            // Back in the queue only now that dueDay is final. As chosen was filled beforehand, no
            // item comes up twice in a day.
            due.push(index);
        }
    }

    QSqlQuery item(database);
    if (!item.prepare(u"INSERT INTO item (id, length, hash, stability, difficulty, state, due_ms,"
                      " last_ms, reps, lapses, deck_path, deck_offset)"
                      " VALUES (?, ?, ?, ?, 5.0, ?, ?, ?, ?, ?, ?, ?)"_s))
        return Fail(item, error);
    // The items are seen in three decks, one of them learned for longer.
    const QString decks[] = {u"/home/learner/decks/vocabulary.txt"_s,
                             u"/home/learner/decks/四字熟語.txt"_s,
                             u"/home/learner/decks/geography.txt"_s};
    for (const Item &seen : items) {
        item.addBindValue(seen.id);
        item.addBindValue(40 + seen.id % 60);
        // The unsigned product wraps around, and the odd factor keeps hashes distinct for distinct
        // ids.
        item.addBindValue(static_cast<qint64>(seen.id * 0x9E3779B97F4A7C15ULL));
        item.addBindValue(seen.interval);
        item.addBindValue(seen.state);
        item.addBindValue(dayMs(seen.dueDay, 9));
        item.addBindValue(seen.lastMs);
        item.addBindValue(seen.reps);
        item.addBindValue(seen.lapses);
        // Of every seven ids, four go to the first deck, two to the second and one to the third.
        item.addBindValue(decks[seen.id % 7 < 4 ? 0 : seen.id % 7 < 6 ? 1 : 2]);
        item.addBindValue(seen.id * 80);
        if (!item.exec())
            return Fail(item, error);
    }
    if (!database.commit()) {
        if (error)
            *error = database.lastError().text();
        return false;
    }
    return true;
}
