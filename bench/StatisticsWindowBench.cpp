// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window on a store of a million reviews over the last
// year: from asking for the window to all its pictures painted, on the
// offscreen platform, the way the card window asks for it (its module
// loaded from beside the built program, the first time in this process).
//
//     statistics_window_bench STORE [OPENS]
//
// A STORE that does not exist yet is made first (a minute or so). Prints
// "reviews=<n> first_ms=<the first open, the module's loading included>
// median_ms=<the median of the OPENS - 1 opens after it>", then the same as
// first_cpu_ms and median_cpu_ms in processor time of the process.

#include "PaintWatch.h"
#include "ReviewSample.h"

#include "dialogs/StatisticsWindow.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// The clock of the store's making and of every open: the study ends today.
const QDateTime Now(QDate(2026, 6, 10), QTime(20, 0), QTimeZone("Asia/Tokyo"));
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout), errors(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        errors << "usage: statistics_window_bench STORE [OPENS]\n";
        return 2;
    }
    const QString store = arguments.at(1);
    const int opens = std::max(2, arguments.value(2, QStringLiteral("11")).toInt());

    QString error;
    if (!QFileInfo::exists(store)) {
        // 2,740 reviews on each of 365 days: a million reviews in the year.
        SampleStudy study;
        study.days = 365;
        study.reviewsPerDay = 2740;
        study.newItemsPerDay = 120;
        study.studyDayShare = 1;
        const QString making = store + QStringLiteral(".making");
        QFile::remove(making);
        if (!CreateReviewStore(making, QStringLiteral("making"), &error) ||
            !WriteSampleStudy(QSqlDatabase::database(QStringLiteral("making")), study, Now,
                              &error)) {
            errors << "statistics_window_bench: " << error << '\n';
            return 1;
        }
        QSqlDatabase::database(QStringLiteral("making")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("making"));
        if (!QFile::rename(making, store)) {
            errors << "statistics_window_bench: cannot name the store " << store << '\n';
            return 1;
        }
    }

    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    database.setDatabaseName(store);
    QSqlQuery count(database);
    if (!database.open() || !count.exec(QStringLiteral("SELECT count(*) FROM review")) ||
        !count.next()) {
        errors << "statistics_window_bench: the store does not open: " << store << '\n';
        return 1;
    }

    FakePlatform platform;
    platform.setNow(Now);
    platform.setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
    std::vector<Open> times;
    for (int i = 0; i < opens; ++i) {
        const Open open = OpenAndPaint(platform);
        if (open.ms < 0 || !platform.callsOf(FakePlatform::Kind::MessageBox).isEmpty()) {
            errors << "statistics_window_bench: the window did not open and paint\n";
            return 1;
        }
        times.push_back(open);
    }
    std::vector<double> later, laterCpu;
    for (std::size_t i = 1; i < times.size(); ++i) {
        later.push_back(times[i].ms);
        laterCpu.push_back(times[i].cpuMs);
    }
    const auto ms = [](double value) { return QString::number(value, 'f', 1); };
    out << "reviews=" << count.value(0).toLongLong() << " first_ms=" << ms(times[0].ms)
        << " median_ms=" << ms(Median(later)) << " first_cpu_ms=" << ms(times[0].cpuMs)
        << " median_cpu_ms=" << ms(Median(laterCpu)) << '\n';
    return 0;
}
