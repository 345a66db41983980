// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A store of ten million reviews written before the store kept its counts
// per quarter hour, opened by this release: the one pass over the log that
// builds the counts, timed from the store's Open to its end, the store's
// file in the page cache. For scale.
//
//   counts_upgrade_bench [--strict]

#include "BenchReport.h"
#include "BenchRun.h"
#include "BenchStore.h"

#include "reviewstore/ReviewStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The store at path as the first release left it, before the counts: every
// table and trigger that later steps added goes, whatever they are.
bool WithoutCounts(const QString &path)
{
    bool done = false;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        database.setDatabaseName(path);
        done = database.open();
        QSqlQuery query(database);
        QStringList drops;
        done = done && query.exec(QStringLiteral(
                           "SELECT 'DROP ' || type || ' ' || name FROM sqlite_master"
                           " WHERE type = 'trigger' OR (type = 'table'"
                           " AND name NOT IN ('item', 'review') AND name NOT LIKE 'sqlite_%')"));
        while (query.next())
            drops << query.value(0).toString();
        drops << QStringLiteral("PRAGMA user_version = 1");
        for (const QString &statement : drops)
            done = done && query.exec(statement);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return done;
}

} // namespace

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv);
    const QString store =
        benchstore::StudyStore({benchstore::DistinctDeck(60000), 60000, 50000, 10000000});
    if (store.isEmpty()) {
        report.Failed("statistics.counts_upgrade", "the store could not be made");
        return report.Finish();
    }
    const bench::ChildFolder folder;
    const QString old = QString::fromStdString((folder.Path() / "reviews.sqlite").string());
    if (!QFile::copy(store, old) || !WithoutCounts(old)) {
        report.Failed("statistics.counts_upgrade", "the store from before the counts was not made");
        return report.Finish();
    }
    bench::ReadThrough(old.toStdString());
    QElapsedTimer clock;
    clock.start();
    bool opened = false;
    {
        ReviewStore upgraded(old);
        opened = upgraded.Open();
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!opened)
        report.Failed("statistics.counts_upgrade", "the store was not brought up to date");
    else
        report.Figure("statistics.counts_upgrade", ms);
    return report.Finish();
}
