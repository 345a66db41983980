// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/FirstDueRead.h"

#include "reviewstore/ReviewSchema.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QUrl>

#include <utility>

#ifndef _WIN32
#include "reviewstore/SqliteStatement.h"

#include <sqlite3.h>
#endif

// Opens the store's file read only, checks its version and takes the first row by due time under
// each name the deck may have, keeping the earlier. ReadFirstDueItem is this same read with a
// bound and SQLite's usual locking. An empty page says that no item matched, while nothing says
// that the file could not be read or has another version.
std::optional<std::vector<DueItem>>
ReadFirstItem([[maybe_unused]] const QString &file, [[maybe_unused]] const QString &deckKey,
              [[maybe_unused]] std::optional<std::int64_t> dueBeforeMs,
              [[maybe_unused]] bool asItLies)
{
#ifndef _WIN32
    sqlite3 *db = nullptr;
    // As it lies: no lock taken, no log looked for, nothing made beside it.
    const QByteArray name =
        asItLies ? QUrl::fromLocalFile(file).toEncoded() + "?immutable=1" : QFile::encodeName(file);
    // The name is read as a URI, and immutable=1 with it, only when SQLITE_OPEN_URI is set.
    if (sqlite3_open_v2(name.constData(), &db,
                        SQLITE_OPEN_READONLY | (asItLies ? SQLITE_OPEN_URI : 0),
                        nullptr) != SQLITE_OK) {
        // A failed open may still leave a handle to be closed; closing null does nothing.
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, 250);
    // Declared outside the block so that it outlives the statements, which have to be gone before
    // sqlite3_close: it refuses to close a connection with unfinalized statements.
    std::optional<std::vector<DueItem>> page;
    {
        SqliteStatement version(db, "PRAGMA user_version");
        const bool current = version.IsValid() && version.Next() &&
                             version.Integer(0) == reviewschema::CurrentVersion();
        version.Reset();
        // By the index on deck and due time, as the store reads its pages:
        // the first row of each name the deck's items may be filed under.
        SqliteStatement first(db, dueBeforeMs
                                      ? "SELECT id, length, hash, deck_offset, due_ms FROM item"
                                        " WHERE deck_path = ? AND due_ms < ?"
                                        " ORDER BY due_ms, id LIMIT 1"
                                      : "SELECT id, length, hash, deck_offset, due_ms FROM item"
                                        " WHERE deck_path = ? ORDER BY due_ms, id LIMIT 1");
        // For the key /decks/a.txt the bare name is a.txt; a key that is bare already is asked for
        // once.
        const QString bare = QFileInfo(deckKey).fileName();
        QList<QString> names{deckKey};
        if (!bare.isEmpty() && bare != deckKey)
            names.append(bare);
        if (current && first.IsValid()) {
            page.emplace();
            for (const QString &deckName : names) {
                first.Bind(deckName.toUtf8());
                if (dueBeforeMs)
                    first.Bind(static_cast<qint64>(*dueBeforeMs));
                if (first.Next()) {
                    DueItem due;
                    due.Id = first.Integer(0);
                    due.Fingerprint.Length = static_cast<std::uint32_t>(first.Integer(1));
                    // SQLite integers are signed, so a hash with its top bit set reads as
                    // negative; the cast gives the same 64 bits back.
                    due.Fingerprint.Hash = static_cast<std::uint64_t>(first.Integer(2));
                    due.Offset = first.Integer(3);
                    due.DueMs = first.Integer(4);
                    // Due time decides before id, as in the query: (500, 9) replaces (700, 2).
                    if (page->empty() || std::pair(due.DueMs, due.Id) <
                                             std::pair(page->front().DueMs, page->front().Id))
                        *page = {due};
                    first.Reset();
                } else if (!first.Done()) {
                    // The statement stopped before its end, so a row found under the earlier name
                    // is dropped too: it might not be the first.
                    page.reset();
                    break;
                }
            }
        }
    }
    sqlite3_close(db);
    return page;
#else
    return std::nullopt; // the driver's own copy of SQLite is out of reach
#endif
}

std::optional<std::vector<DueItem>> ReadFirstDueItem(const QString &file, const QString &deckKey,
                                                     std::int64_t dueBeforeMs)
{
    return ReadFirstItem(file, deckKey, dueBeforeMs, false);
}
