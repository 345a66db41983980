// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

// The Qt SQL connection of the given name, as the readers of the review
// store (statistics, export) are handed it: by name, so that no floor above
// the store needs Qt SQL. An empty name is no connection (never Qt's default
// one); so is a name no connection has. Only the store's own sources include
// this header.
inline QSqlDatabase StoreConnection(const QString &connectionName)
{
    return connectionName.isEmpty() ? QSqlDatabase()
                                    : QSqlDatabase::database(connectionName, false);
}
