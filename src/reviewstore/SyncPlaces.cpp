// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncPlaces.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

void AdoptSyncedPlaces(const QSqlDatabase &db, const QString &deckPathKey)
{
    const QString name = QFileInfo(deckPathKey).fileName();
    // A deck's key is a full path: never a bare name.
    if (name.isEmpty() || name == deckPathKey)
        return;
    QSqlQuery adopt(db);
    adopt.prepare(u"UPDATE item SET deck_path = ? WHERE deck_path = ?"_s);
    adopt.addBindValue(deckPathKey);
    adopt.addBindValue(name);
    adopt.exec(); // a failure leaves them for the next time
}
