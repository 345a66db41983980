// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a review to this machine's log in the sync folder: the median time
// of recording a review in the store, against recording it and writing it
// to the log (as the sync folder's thread does after each review), over
// 10,000 reviews. Prints what the log adds (goal: 0.2 ms).
//
// usage: sync_log_write FOLDER

#include "BenchReport.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncFolder.h"
#include "SyncBenchLog.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int Reviews = 10'000;

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The median ms of a review recorded, and written to the log when sync.
double MedianRecording(const QDir &folder, bool sync)
{
    FreshFolders(folder, {QStringLiteral("store"), QStringLiteral("sync")});
    const QString storePath = folder.filePath(QStringLiteral("store/reviews.sqlite"));
    const review::Scheduler scheduler;
    ReviewStore store(storePath);
    SyncFolder log(storePath, folder.filePath(QStringLiteral("sync")), QStringLiteral("bench"),
                   scheduler);
    std::vector<double> ms;
    QDateTime when(QDate(2026, 3, 1), QTime(19, 0));
    for (int n = 0; n < Reviews; ++n) {
        const ReviewedItem item{{static_cast<std::uint32_t>(40 + n % 40),
                                 0x9E3779B97F4A7C15u * static_cast<std::uint64_t>(n % 2000 + 1)},
                                QStringLiteral("/home/learner/japanese-history.txt"),
                                n * 61};
        const auto start = std::chrono::steady_clock::now();
        if (!store.Record(item, n % 6 == 0 ? review::Rating::Again : review::Rating::Good,
                          when.addSecs(n), scheduler) ||
            (sync && !log.WriteOwnReviews()))
            return -1;
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return Median(ms);
}

} // namespace

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const double alone = MedianRecording(folder, false);
    const double logged = MedianRecording(folder, true);
    if (alone < 0 || logged < 0)
        report.Failed("sync.log_write_added", "a review could not be recorded");
    else
        report.Figure("sync.log_write_added", logged - alone, alone);
    return report.Finish();
}
