// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;

// Items that only other machines have reviewed are filed under their deck's
// file name (the folders differ from machine to machine). When a deck opens
// here, its items filed so become its own: they are due in it.
void AdoptSyncedPlaces(const QSqlDatabase &db, const QString &deckPathKey);
