// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window on a store of ten million reviews over the last
// year: from asking for the window to all its pictures painted, on the
// offscreen platform, the way the card window asks for it (its module
// loaded from beside the built program, the first time in the process).
//
//     statistics_window_bench [--strict] [--processes=N]
//
// Each round starts two processes of its own that open the window once
// after a start: one with the store in the page cache (warm), one with the
// store's pages dropped from it first (cold); the figures are the medians.
// The warm one opens the window ten times more, for the figure of an open
// again.

#include "BenchReport.h"
#include "BenchRun.h"
#include "BenchStore.h"
#include "PaintWatch.h"

#include "dialogs/StatisticsWindow.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString Connection = QStringLiteral("bench");

// The time of one open, from asking for the window until every picture in
// it was painted: on the wall clock and in processor time of the process
// (which a busy machine inflates less). Negative when a picture never was.
struct Open
{
    double ms = -1;
    double cpuMs = -1;
};

double CpuMs()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

Open OpenAndPaint(FakePlatform &platform)
{
    QElapsedTimer clock;
    double cpuStart = 0;
    Open open;
    platform.queueRunModal([&](QDialog &dialog) {
        dialog.show();
        std::vector<std::unique_ptr<PaintWatch>> watches;
        for (QChartView *view : dialog.findChildren<QChartView *>())
            watches.push_back(std::make_unique<PaintWatch>(view->viewport()));
        watches.push_back(
            std::make_unique<PaintWatch>(dialog.findChild<QWidget *>(QStringLiteral("calendar"))));
        for (const auto &watch : watches) {
            if (!watch->Wait())
                return int(QDialog::Rejected);
        }
        open = {static_cast<double>(clock.nsecsElapsed()) / 1e6, CpuMs() - cpuStart};
        return int(QDialog::Rejected);
    });
    cpuStart = CpuMs();
    clock.start();
    statisticswindow::Open(platform, Connection, nullptr);
    return open;
}

// The child: opens the window on the store opens times; prints
// "first_ms=… again_ms=…" (the median of the opens after the first).
int OpenInThisProcess(const QString &store, int opens)
{
    QTextStream out(stdout), errors(stderr);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    database.setDatabaseName(store);
    if (!database.open()) {
        errors << "statistics_window_bench: the store does not open: " << store << '\n';
        return 1;
    }
    FakePlatform platform;
    platform.setNow(QDateTime::currentDateTime());
    platform.setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
    std::vector<double> later;
    double first = -1;
    for (int i = 0; i < opens; ++i) {
        const Open open = OpenAndPaint(platform);
        if (open.ms < 0 || !platform.callsOf(FakePlatform::Kind::MessageBox).isEmpty()) {
            errors << "statistics_window_bench: the window did not open and paint\n";
            return 1;
        }
        if (i == 0)
            first = open.ms;
        else
            later.push_back(open.ms);
    }
    out << "first_ms=" << first << " again_ms=" << bench::Median(later) << '\n';
    return 0;
}

// One child's figures; none when it failed.
std::optional<std::pair<double, double>> Child(const QString &store, int opens)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), store, QString::number(opens)});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    const QStringList fields =
        QString::fromUtf8(child.readAllStandardOutput()).simplified().split(u' ');
    if (fields.size() != 2)
        return std::nullopt;
    return std::pair(fields[0].section(u'=', 1).toDouble(), fields[1].section(u'=', 1).toDouble());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::Report report(argc, argv);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QStringLiteral("--child"))
        return OpenInThisProcess(arguments.at(2), arguments.at(3).toInt());
    int processes = 5;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QStringLiteral("--processes=")))
            processes = std::max(1, argument.section(u'=', 1).toInt());
    }

    const QString store =
        benchstore::StudyStore({benchstore::DistinctDeck(60000), 60000, 50000, 10000000});
    if (store.isEmpty()) {
        report.Failed("statistics.first_open_warm", "the store could not be made");
        return report.Finish();
    }
    std::vector<double> warm, cold, again;
    for (int i = 0; i < processes; ++i) {
        bench::ReadThrough(store.toStdString());
        const auto warmOpen = Child(store, 11);
        bench::DropFromPageCache(store.toStdString());
        const auto coldOpen = Child(store, 1);
        if (!warmOpen || !coldOpen) {
            report.Failed("statistics.first_open_warm", "the window did not open and paint");
            return report.Finish();
        }
        warm.push_back(warmOpen->first);
        again.push_back(warmOpen->second);
        cold.push_back(coldOpen->first);
    }
    report.Figure("statistics.first_open_warm", bench::Median(warm));
    report.Figure("statistics.first_open_cold", bench::Median(cold));
    report.Figure("statistics.open_again", bench::Median(again));
    return report.Finish();
}
