// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a start asks of the review store before the first item shows, with a
// sync folder whose 1,000,000 reviews of another machine are imported
// already, against the same store and no sync folder: the
// store opened, the due items of the deck read and counted, and (with the
// folder) the sync folder's thread started, which reads nothing new, until
// the first item could show. The median of 20 starts each, interleaved. Goal: 1.02 times the
// anchor.
//
// usage: sync_start FOLDER [REVIEWS]

#include "BenchReport.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncFolder.h"
#include "reviewstore/SyncService.h"
#include "SyncBenchLog.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int Starts = 20;
const QString Deck = QStringLiteral("/home/learner/japanese-history.txt");

// A store of 20,000 local reviews of 2,000 items of the deck.
bool MakeLocalStore(const QString &path)
{
    ReviewStore store(path);
    const review::Scheduler scheduler;
    QDateTime when(QDate(2026, 1, 5), QTime(19, 0));
    for (int n = 0; n < 20'000; ++n) {
        const ReviewedItem item{{static_cast<std::uint32_t>(30 + n % 30),
                                 0x2545F4914F6CDD1Du * static_cast<std::uint64_t>(n % 2000 + 1)},
                                Deck,
                                (n % 2000) * 61};
        if (!store.Record(item, n % 6 == 0 ? review::Rating::Again : review::Rating::Good,
                          when.addSecs(n * 30), scheduler))
            return false;
    }
    return true;
}

// The window's thread until the first item shows; what the sync folder's
// thread then does runs behind it.
double StartMs(const QString &storePath, const QString &syncFolder)
{
    const auto start = std::chrono::steady_clock::now();
    ReviewStore store(storePath);
    const qint64 endOfDay = QDateTime(QDate(2026, 2, 1), QTime(0, 0)).toMSecsSinceEpoch();
    if (!store.DueItems(Deck, endOfDay, 100) || !store.CountDue(Deck, endOfDay))
        return -1;
    std::unique_ptr<SyncService> sync;
    if (!syncFolder.isEmpty()) {
        sync = std::make_unique<SyncService>(storePath, syncFolder, review::Scheduler());
        sync->Start();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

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
    FreshFolders(folder, {QStringLiteral("plain"), QStringLiteral("synced")});
    QDir().mkpath(folder.filePath(QStringLiteral("synced/sync")));
    const QString plain = folder.filePath(QStringLiteral("plain/reviews.sqlite"));
    const QString synced = folder.filePath(QStringLiteral("synced/reviews.sqlite"));
    const QString syncFolder = folder.filePath(QStringLiteral("synced/sync"));
    if (!MakeLocalStore(plain) || !QFile::copy(plain, synced) ||
        !WriteOtherMachinesLog(syncFolder + QStringLiteral("/reviews-other.log"),
                               QStringLiteral("other"), reviews))
        return Unmeasured(report, "sync.start_1M");
    {
        SyncFolder sync(synced, syncFolder, QStringLiteral("bench"), review::Scheduler());
        if (!sync.WriteOwnReviews() || sync.ImportOthers() != reviews)
            return Unmeasured(report, "sync.start_1M");
    }
    std::vector<double> without;
    std::vector<double> with;
    for (int n = 0; n < Starts; ++n) {
        without.push_back(StartMs(synced, {}));
        with.push_back(StartMs(synced, syncFolder));
    }
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    const double anchor = median(without);
    const double figure = median(with);
    if (anchor <= 0 || figure <= 0) {
        report.Failed("sync.start_1M", "the program did not start");
        return report.Finish();
    }
    report.Figure("sync.start_1M", figure, anchor);
    return report.Finish();
}
