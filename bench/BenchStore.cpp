// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchStore.h"

#include "BenchData.h"
#include "deck/DeckReader.h"
#include "deck/ItemFingerprint.h"
#include "reviewstore/ReviewSchema.h"
#include "reviewstore/ReviewStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <set>
#include <utility>

namespace benchstore {

namespace {

constexpr std::int64_t DayMs = 24 * 3600 * 1000;

// A pair has the ordering std::set needs: two lines are the same item when both length and hash
// agree.
std::pair<std::uint32_t, std::uint64_t> Key(const deck::ItemFingerprint &text)
{
    return {text.Length, text.Hash};
}

bool Exec(QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    std::fprintf(stderr, "bench: %s: %s\n", qPrintable(statement),
                 qPrintable(query.lastError().text()));
    return false;
}

// The items and reviews written into the store at path, which has the
// schema already.
bool Fill(const QString &path, const Study &study)
{
    // A named connection of its own, used by the queries below and taken off Qt's list at the end.
    const QString connection = QStringLiteral("bench-store");
    bool filled = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (!database.open())
            return false;
        // Written in one go, then given back the store's own journal.
        Exec(database, QStringLiteral("PRAGMA journal_mode = OFF"));
        // With neither journal nor syncing there is no going back after a failure. StudyStore
        // makes up for it by filling a file under a passing name and deleting it when this returns
        // false.
        Exec(database, QStringLiteral("PRAGMA synchronous = OFF"));
        const QString deckKey = ReviewStore::DeckPathKey(study.deckPath);
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        QSqlQuery insert(database);
        // Seven values are bound for each item, in the order of the question marks; the memory
        // state and the counts of reviews are the same for all.
        insert.prepare(QStringLiteral(
            "INSERT INTO item (id, length, hash, stability, difficulty, state, due_ms, last_ms,"
            " reps, lapses, deck_path, deck_offset) VALUES (?, ?, ?, 20, 5, 2, ?, ?, 3, 0, ?, ?)"));
        // One transaction for all the rows; a commit for each insert would be far slower. From
        // here on filled gates every step, and the first failure stops the rest.
        filled = Exec(database, QStringLiteral("BEGIN"));
        deck::DeckReader reader;
        const deck::ReadResult *read = &reader.Open(study.deckPath.toStdString(), false, 0);
        const std::int64_t deckBytes = QFileInfo(study.deckPath).size();
        std::set<std::pair<std::uint32_t, std::uint64_t>> seen;
        for (int i = 0; filled && i < study.items; ++i) {
            // The deck's own lines while it has them; then items of texts no
            // line of the deck has (a length none has), filed all over it.
            // A line said twice is one item: the second is passed over.
            while (read->HasItem() && !read->Wrapped &&
                   !seen.insert(Key(deck::LineFingerprintOf(read->Text))).second)
                read = &reader.Next();
            // Once the deck has come round to its start this stays false, since the reader is then
            // no longer moved on.
            const bool inDeck = read->HasItem() && !read->Wrapped;
            // The items due now must be real lines of the deck; only the later ones may be made
            // up.
            if (!inDeck && i < study.due) {
                std::fprintf(stderr, "bench: the deck has fewer than %d items\n", study.due);
                filled = false;
                break;
            }
            // The multiplier is odd, so the product, which wraps at 64 bits, differs for every i
            // and no two made-up items share a hash.
            const deck::ItemFingerprint text =
                inDeck ? deck::LineFingerprintOf(read->Text)
                       : deck::ItemFingerprint{static_cast<std::uint32_t>(2000 + i % 500),
                                               0x9E3779B97F4A7C15u *
                                                   static_cast<std::uint64_t>(i + 1)};
            // Dividing first keeps the offset inside the deck: 1,000,000 bytes over 60,000 items
            // is a step of 16, and the last item stands at 959,984.
            const std::int64_t offset =
                inDeck ? reader.CurrentItemOffset() : deckBytes / study.items * i;
            // The most overdue first: a minute apart, the last due a minute ago.
            const std::int64_t dueMs =
                i < study.due ? now - 60000LL * (study.due - i) : now + 30 * DayMs;
            // The ids run from 1 without a gap, which the reviews below count on when they work
            // out their item_id.
            insert.addBindValue(qint64(i + 1));
            insert.addBindValue(qint64(text.Length));
            // SQLite's integers are signed, so a hash with its top bit set is stored as a negative
            // number with the same bits.
            insert.addBindValue(static_cast<qint64>(text.Hash));
            insert.addBindValue(qint64(dueMs));
            insert.addBindValue(qint64(now - DayMs));
            insert.addBindValue(deckKey);
            insert.addBindValue(qint64(offset));
            filled = insert.exec();
            if (inDeck)
                read = &reader.Next();
        }
        // The reviews, in the order of time, each of an item in turn.
        const std::int64_t first = now - 365 * DayMs;
        // The inner max keeps zero reviews from dividing by zero, the outer one keeps the step
        // from being 0. Ten million reviews give 31,536,000,000 / 10,000,000 = 3153 ms, cut down
        // from 3153.6, so the last one falls about 100 minutes before now.
        const std::int64_t step =
            std::max<std::int64_t>(1, 365 * DayMs / std::max<std::int64_t>(1, study.reviews));
        // SQLite counts i up and makes the rows itself, with no binding for each. With 60,000
        // items, i = 60,000 is item 1 again; the first round has state 0, later ones 2. The
        // ratings go 1, 3, 1, 4, 2 and on within 1 to 4. The doubled percent signs become SQL's
        // modulo once the arguments are in. COMMIT runs only if everything before it worked.
        filled = filled &&
                 Exec(database,
                      QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
                          " WHERE i + 1 < %1)"
                          " INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
                          " stability, difficulty)"
                          " SELECT i %% %2 + 1, %3 + i * %4, 1 + (i * 7 / 3) %% 4,"
                          " CASE WHEN i < %2 THEN 0 ELSE 2 END, 3, 20, 5 FROM n")
                          .arg(study.reviews)
                          .arg(study.items)
                          .arg(first)
                          .arg(step)
                          .replace(QStringLiteral("%%"), QStringLiteral("%"))) &&
                 Exec(database, QStringLiteral("COMMIT")) &&
                 Exec(database, QStringLiteral("PRAGMA journal_mode = WAL"));
        database.close();
    }
    // Must come after the block: Qt wants no database object or query still using a connection
    // when it is removed.
    QSqlDatabase::removeDatabase(connection);
    return filled;
}

} // namespace

QString DistinctDeck(int lines)
{
    const QString path = QString::fromStdString(
        BenchDataFile(("deck-" + std::to_string(lines) + "-lines.txt").c_str()).string());
    // The size of a missing file is 0, so this one test covers a missing and an empty deck.
    if (QFileInfo(path).size() > 0)
        return path;
    // Written under a passing name and renamed when complete, so that a run broken off midway does
    // not leave half a deck to be taken for a whole one.
    QFile file(path + QStringLiteral(".making"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (int i = 1; i <= lines; ++i) {
        file.write(
            QStringLiteral("第%1問　東京駅から大阪まで新幹線で行くと「%2時間」かかります。\r\n")
                .arg(i)
                .arg(i % 7 + 2)
                .toUtf8());
    }
    // Puts out what is still buffered before the file gets its final name.
    file.close();
    QFile::rename(file.fileName(), path);
    return path;
}

QString StudyStore(const Study &study)
{
    const QString path = QString::fromStdString(
        // Named with the store's version: a store made by an older build is
        // not the program's own any longer, and is made again.
        BenchDataFile(QStringLiteral("store-v%5-%1-items-%2-due-%3-reviews-of-%4.sqlite")
                          .arg(study.items)
                          .arg(study.due)
                          .arg(study.reviews)
                          .arg(QFileInfo(study.deckPath).fileName())
                          .arg(reviewschema::CurrentVersion())
                          .toStdString()
                          .c_str())
            .string());
    // A store found under this name is used as it is, without opening it, so whatever shapes its
    // contents has to be part of the name.
    if (QFileInfo(path).size() > 0)
        return path;
    const QString making = path + QStringLiteral(".making");
    // What a broken-off run left behind would otherwise be opened and filled a second time.
    QFile::remove(making);
    {
        // Opened only for the tables it sets up. The block ends its life before Fill opens the
        // same file through its own connection and changes the journal mode.
        ReviewStore store(making);
        if (!store.Open()) {
            std::fprintf(stderr, "bench: cannot make the store %s\n", qPrintable(making));
            return {};
        }
    }
    // The rename comes last, so only a store filled to the end gets the name that later runs look
    // for.
    if (!Fill(making, study) || !QFile::rename(making, path)) {
        std::fprintf(stderr, "bench: cannot fill the store %s\n", qPrintable(making));
        QFile::remove(making);
        return {};
    }
    return path;
}

} // namespace benchstore
