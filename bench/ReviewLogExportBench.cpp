// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The export of the review log at ten million reviews, as the study record
// runs it (on its worker thread, with a connection of its own), against
// SQLite's own shell writing the same columns as CSV:
//
//     review_log_export_bench STORE [ROUNDS]
//
// Each round runs the shell, then the export, into files beside STORE; the
// figures are the medians. A STORE that does not exist yet is made first
// (some minutes). The goal: at least 2/3 the shell's speed.

#include "RecordFigure.h"
#include "TenMillionReviews.h"

#include "reviewstore/ReviewLogExportJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const QString Columns = QStringLiteral(
    "SELECT item_id, reviewed_ms, rating, state, 0 FROM review ORDER BY reviewed_ms, id");

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// ms the shell takes to write the columns to out; negative on failure.
double ShellMs(const QString &store, const QString &out)
{
    QProcess shell;
    shell.setStandardOutputFile(out);
    QElapsedTimer clock;
    clock.start();
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-csv"), store, Columns});
    if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit ||
        shell.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// ms the study record's export takes, from its start to its end heard on
// this thread; negative on failure.
double ExportMs(const QString &connection, const QString &out)
{
    QElapsedTimer clock;
    clock.start();
    ReviewLogExportJob job(connection, out);
    QEventLoop loop;
    QObject::connect(&job, &ReviewLogExportJob::Finished, &loop, &QEventLoop::quit);
    job.Start();
    loop.exec();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return job.Result().Written() ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        errors << "usage: review_log_export_bench STORE [ROUNDS]\n";
        return 2;
    }
    const QString store = arguments.at(1);
    const int rounds = std::max(1, arguments.value(2, QStringLiteral("3")).toInt());
    QString error;
    if (!QFileInfo::exists(store) && !MakeTenMillionReviews(store, &error)) {
        errors << "review_log_export_bench: " << error << '\n';
        return 1;
    }
    const QString connection = QStringLiteral("bench");
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setDatabaseName(store);
    if (!database.open()) {
        errors << "review_log_export_bench: the store does not open: " << store << '\n';
        return 1;
    }
    const QString shellOut = store + QStringLiteral(".shell.csv");
    const QString exportOut = store + QStringLiteral(".export.csv");
    std::vector<double> shell, exported;
    for (int round = 0; round < rounds; ++round) {
        shell.push_back(ShellMs(store, shellOut));
        exported.push_back(ExportMs(connection, exportOut));
        if (shell.back() < 0 || exported.back() < 0) {
            errors << "review_log_export_bench: "
                   << (shell.back() < 0 ? "sqlite3 failed (is it installed?)" : "the export failed")
                   << '\n';
            return 1;
        }
    }
    QFile::remove(shellOut);
    QFile::remove(exportOut);
    PrintRecordFigure(QStringLiteral("review log export, 10M reviews, against sqlite3 -csv"),
                      Median(exported), QStringLiteral("ms"), Median(shell), RecordGoal{true, 1.5});
    return 0;
}
