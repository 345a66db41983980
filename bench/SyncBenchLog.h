// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/SyncLogLine.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "BenchReport.h"

// Another machine's review log of `reviews` reviews: items of about 60
// bytes, twenty reviews each over as many study days, one in six failed.
inline bool WriteOtherMachinesLog(const QString &path, const QString &machine, long reviews)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = synclog::HeaderLine(machine, QStringLiteral("other"));
    const long items = std::max(1L, reviews / 20);
    const qint64 firstDay = 1'767'600'000'000; // a January evening of 2026
    for (long n = 0; n < reviews; ++n) {
        const long item = n % items;
        const long day = n / items;
        LoggedReview review;
        review.Seq = n + 1;
        review.UtcMs = firstDay + day * 86'400'000 + item * 1000;
        review.OffsetMinutes = 540;
        review.Rating = (item + day) % 6 == 0 ? 1 : 3;
        review.Item = {static_cast<std::uint32_t>(40 + item % 40),
                       0x9E3779B97F4A7C15u * static_cast<std::uint64_t>(item + 1)};
        review.DeckName = QStringLiteral("japanese-history.txt");
        text += synclog::ReviewLine(machine, review);
        if (text.size() > (1 << 22)) {
            if (file.write(text) != text.size())
                return false;
            text.clear();
        }
    }
    return file.write(text) == text.size();
}

// The given folders below folder, made afresh and empty.
inline void FreshFolders(const QDir &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QDir(folder.filePath(name)).removeRecursively();
        QDir().mkpath(folder.filePath(name));
    }
}

// The arguments FOLDER [REVIEWS] of a benchmark of the sync folder.
struct SyncBenchArguments
{
    QDir Folder;
    long Reviews = 1'000'000;
};

inline std::optional<SyncBenchArguments> ParseSyncBenchArguments(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    SyncBenchArguments arguments{QDir(QString::fromLocal8Bit(argv[1]))};
    if (argc > 2)
        arguments.Reviews = std::atol(argv[2]);
    return arguments;
}

// The figure could not be measured: the bench's store or logs could not be
// made, or the import did not take every review.
inline int Unmeasured(bench::Report &report, std::string_view id)
{
    report.Failed(id, "the store or the logs could not be made or read");
    return report.Finish();
}
