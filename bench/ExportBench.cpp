// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review log exported as CSV from a store of ten million reviews,
// against sqlite3 -csv writing the same columns in the same order to a file
// beside it: the best of three rounds each, the two taking turns, the store
// in the page cache.
//
//   export_bench [--strict] [--rounds=N]

#include "BenchReport.h"
#include "BenchRun.h"
#include "BenchStore.h"

#include "reviewstore/ReviewLogExport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>

#include <algorithm>
#include <limits>

namespace {

// The same rows as the export, by the SQLite shell.
const QString ShellQuery = QStringLiteral(
    "SELECT item_id, reviewed_ms, rating, state, 0 FROM review ORDER BY reviewed_ms, id");

double ShellMs(const QString &store, const QString &out)
{
    QProcess shell;
    shell.setStandardOutputFile(out);
    QElapsedTimer clock;
    clock.start();
    shell.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-csv"), QStringLiteral("-readonly"), store, ShellQuery});
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double ExportMs(const QSqlDatabase &database, const QString &out)
{
    QElapsedTimer clock;
    clock.start();
    const ReviewLogExport written = ExportReviewLog(database.connectionName(), out);
    return written.Written() ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv);
    int rounds = 3;
    for (const QString &argument : QCoreApplication::arguments()) {
        if (argument.startsWith(QStringLiteral("--rounds=")))
            rounds = std::max(1, argument.section(u'=', 1).toInt());
    }
    const QString store =
        benchstore::StudyStore({benchstore::DistinctDeck(60000), 60000, 50000, 10000000});
    if (store.isEmpty()) {
        report.Failed("export.csv_10M", "the store could not be made");
        return report.Finish();
    }
    bench::ReadThrough(store.toStdString());
    const bench::ChildFolder folder;
    const QString out = QString::fromStdString((folder.Path() / "reviews.csv").string());
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(store);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open()) {
        report.Failed("export.csv_10M", "the store does not open");
        return report.Finish();
    }
    double ours = std::numeric_limits<double>::max();
    double shell = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        const double exportMs = ExportMs(database, out);
        QFile::remove(out);
        const double shellMs = ShellMs(store, out);
        QFile::remove(out);
        if (exportMs < 0 || shellMs < 0) {
            report.Failed("export.csv_10M", exportMs < 0 ? "the export failed" : "sqlite3 failed");
            return report.Finish();
        }
        ours = std::min(ours, exportMs);
        shell = std::min(shell, shellMs);
    }
    report.Figure("export.csv_10M", ours, shell);
    return report.Finish();
}
