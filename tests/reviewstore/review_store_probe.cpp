// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Records reviews into the store named on the command line, one after
// another without end, and prints the number of each review once it is
// written, so that a test can end it at any moment and count what stayed.

#include "reviewstore/ReviewStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    ReviewStore store(QString::fromLocal8Bit(argv[1]));
    const review::Scheduler scheduler;
    QDateTime when(QDate(2024, 3, 1), QTime(9, 0));
    for (std::uint32_t n = 1;; ++n) {
        const ReviewedItem item{{n % 50 + 1, n % 50}, QStringLiteral("/d/a.txt"), n};
        const auto rating = n % 3 == 0 ? review::Rating::Again : review::Rating::Good;
        if (!store.Record(item, rating, when, scheduler))
            return 1;
        std::printf("%u\n", n);
        std::fflush(stdout);
        when = when.addSecs(3600);
    }
}
