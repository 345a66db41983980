// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewSchema.h"

#include <array>

namespace reviewschema {

namespace {

const std::array<QStringList, 2> Steps = {
    // 1: the first release of the store.
    QStringList{
        QStringLiteral("CREATE TABLE item ("
                       " id INTEGER PRIMARY KEY,"
                       " length INTEGER NOT NULL,"
                       " hash INTEGER NOT NULL,"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL,"
                       " state INTEGER NOT NULL,"
                       " due_ms INTEGER NOT NULL,"
                       " last_ms INTEGER NOT NULL,"
                       " reps INTEGER NOT NULL,"
                       " lapses INTEGER NOT NULL,"
                       " deck_path TEXT NOT NULL,"
                       " deck_offset INTEGER NOT NULL,"
                       " UNIQUE (length, hash))"),
        QStringLiteral("CREATE INDEX item_deck_due ON item (deck_path, due_ms)"),
        QStringLiteral("CREATE INDEX item_due ON item (due_ms)"),
        QStringLiteral("CREATE TABLE review ("
                       " id INTEGER PRIMARY KEY,"
                       " item_id INTEGER NOT NULL REFERENCES item (id),"
                       " reviewed_ms INTEGER NOT NULL,"
                       " rating INTEGER NOT NULL,"
                       " state INTEGER NOT NULL,"
                       " elapsed_days INTEGER NOT NULL,"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL)"),
        // The statistics read the log by time; rating and state ride along so
        // that counting reviews of a day never visits the table.
        QStringLiteral("CREATE INDEX review_time ON review (reviewed_ms, rating, state)"),
        QStringLiteral("CREATE INDEX review_item ON review (item_id, reviewed_ms)"),
    },
    // 2: the sync folder (SyncFolder), a step of its own.
    QStringList{
        QStringLiteral("CREATE TABLE review_origin ("
                       " machine TEXT NOT NULL,"
                       " seq INTEGER NOT NULL,"
                       " review_id INTEGER NOT NULL UNIQUE REFERENCES review (id),"
                       " offset_min INTEGER NOT NULL,"
                       " PRIMARY KEY (machine, seq)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE sync_read ("
                       " name TEXT PRIMARY KEY,"
                       " bytes INTEGER NOT NULL,"
                       " last_line BLOB NOT NULL)"),
        QStringLiteral("CREATE TABLE sync_own_log ("
                       " machine TEXT PRIMARY KEY,"
                       " bytes INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE sync_replay (item_id INTEGER PRIMARY KEY)"),
    },
};

} // namespace

std::span<const QStringList> Migrations()
{
    return Steps;
}

int CurrentVersion()
{
    return static_cast<int>(Steps.size());
}

} // namespace reviewschema
