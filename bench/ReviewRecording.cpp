// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review store as a learner fills it: `items` items reviewed on `days`
// study days, each review recorded as the card window records it, in a
// transaction of its own. Prints the median time of one recording (its
// transaction included) and the size of the store per logged review, once
// the program has closed it.
//
// usage: review_recording STORE ITEMS DAYS

#include "reviewstore/ReviewStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const long items = std::atol(argv[2]);
    const long days = std::atol(argv[3]);
    for (const QString &part :
         QStringList{file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
        QFile::remove(part);

    std::vector<double> microseconds;
    microseconds.reserve(static_cast<std::size_t>(items * days));
    {
        ReviewStore store(file);
        const review::Scheduler scheduler;
        const QString deck = QStringLiteral("/home/learner/decks/japanese-history.txt");
        QDateTime when(QDate(2026, 1, 5), QTime(19, 0));
        for (long day = 0; day < days; ++day) {
            for (long item = 0; item < items; ++item) {
                // Items of about 60 bytes; one review in six fails.
                const ReviewedItem reviewed{
                    {static_cast<std::uint32_t>(40 + item % 40),
                     0x9E3779B97F4A7C15u * static_cast<std::uint64_t>(item + 1)},
                    deck,
                    item * 61};
                const auto rating =
                    (item + day) % 6 == 0 ? review::Rating::Again : review::Rating::Good;
                const auto start = std::chrono::steady_clock::now();
                if (!store.Record(reviewed, rating, when.addSecs(item), scheduler)) {
                    std::fprintf(stderr, "review_recording: %s\n",
                                 qPrintable(store.Failure().Detail));
                    return 1;
                }
                const auto end = std::chrono::steady_clock::now();
                microseconds.push_back(
                    std::chrono::duration<double, std::micro>(end - start).count());
            }
            when = when.addDays(1);
        }
    }
    std::nth_element(microseconds.begin(), microseconds.begin() + microseconds.size() / 2,
                     microseconds.end());
    const double median = microseconds[microseconds.size() / 2];
    qint64 bytes = 0;
    for (const QString &part : QStringList{file, file + QStringLiteral("-wal")})
        bytes += QFile(part).size();
    std::printf("reviews=%zu median_us=%.1f bytes=%lld bytes_per_review=%.1f\n",
                microseconds.size(), median, static_cast<long long>(bytes),
                static_cast<double>(bytes) / static_cast<double>(microseconds.size()));
    return 0;
}
