// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading another machine's log of 1,000,000 new reviews from the sync
// folder, behind the window: the import runs on a thread of its own, as in
// the program, while the window's thread records a review every 5 ms as a
// key press does. While the import holds the store in one long transaction
// the review is kept in memory, as the study keeps it, and written at a
// later press, a few kept at a time. Prints the import's time (goal: 2 s)
// and the longest press meanwhile (goal: 2 ms), a line each.
//
// usage: sync_import FOLDER [REVIEWS]

#include "BenchReport.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncFolder.h"
#include "SyncBenchLog.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv);
    const std::optional<SyncBenchArguments> arguments = ParseSyncBenchArguments(argc, argv);
    if (!arguments)
        return 2;
    const QDir &folder = arguments->Folder;
    const long reviews = arguments->Reviews;
    FreshFolders(folder, {QStringLiteral("store"), QStringLiteral("sync")});
    const QString storePath = folder.filePath(QStringLiteral("store/reviews.sqlite"));
    if (!WriteOtherMachinesLog(folder.filePath(QStringLiteral("sync/reviews-other.log")),
                               QStringLiteral("other"), reviews))
        return Unmeasured(report, "sync.import_1M");
    const review::Scheduler scheduler;
    ReviewStore store(storePath);
    if (!store.Open())
        return Unmeasured(report, "sync.import_1M");

    std::atomic<bool> done = false;
    std::optional<int> imported;
    double seconds = 0;
    std::thread worker([&] {
        SyncFolder sync(storePath, folder.filePath(QStringLiteral("sync")), QStringLiteral("bench"),
                        scheduler);
        const auto start = std::chrono::steady_clock::now();
        imported = sync.ImportOthers();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        done = true;
    });
    double longestMs = 0;
    long presses = 0;
    bool lost = false;
    long keptMost = 0;
    QDateTime when(QDate(2026, 3, 1), QTime(19, 0));
    std::deque<std::pair<ReviewedItem, QDateTime>> kept;
    // As the study writes the reviews it keeps: a few at a press.
    constexpr int WrittenAtPress = 2;
    while (!done) {
        const ReviewedItem item{{50, 0x51u * static_cast<std::uint64_t>(presses + 1)},
                                QStringLiteral("/home/learner/japanese-history.txt"),
                                0};
        const auto start = std::chrono::steady_clock::now();
        kept.emplace_back(item, when.addSecs(presses));
        for (int n = 0; n <= WrittenAtPress && !kept.empty(); ++n) {
            if (!store.Record(kept.front().first, review::Rating::Good, kept.front().second,
                              scheduler)) {
                if (store.Failure().Problem != ReviewStoreProblem::HeldLong) {
                    std::fprintf(stderr, "sync_import: a review was not recorded: %s\n",
                                 qPrintable(store.Failure().Detail));
                    lost = true;
                }
                break;
            }
            kept.pop_front();
        }
        keptMost = std::max<long>(keptMost, static_cast<long>(kept.size()));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        longestMs = std::max(longestMs, ms);
        if (ms > 2.0 && std::getenv("SYNC_IMPORT_TRACE"))
            std::fprintf(stderr, "press %ld: %.2f ms\n", presses, ms);
        ++presses;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    while (!kept.empty() &&
           store.Record(kept.front().first, review::Rating::Good, kept.front().second, scheduler))
        kept.pop_front();
    if (!kept.empty())
        lost = true;
    if (std::getenv("SYNC_IMPORT_TRACE"))
        std::fprintf(stderr, "presses %ld, kept at most %ld\n", presses, keptMost);
    if (!imported || *imported != reviews) {
        std::fprintf(stderr, "sync_import: %d of %ld reviews imported\n", imported.value_or(-1),
                     reviews);
        return Unmeasured(report, "sync.import_1M");
    }
    report.Figure("sync.import_1M", seconds);
    if (lost)
        report.Failed("sync.key_press_during_import", "a review was not recorded");
    else
        report.Figure("sync.key_press_during_import", longestMs);
    return report.Finish();
}
