// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One start of the program as far as the single-instance guard goes:
//     single_instance_probe <folder> <key> [deck]
// prints "first" and waits until a later start knocks, then prints
// "activated" (and the deck that start handed over, if any) and ends; or
// hands its deck over, prints "not first" and ends at once; or, when the
// running copy does not answer, prints "no answer" and ends with 1.
#include "app/SingleInstanceGuard.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    const QString deck = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    switch (guard.TryToBeFirst(deck)) {
    case SingleInstanceGuard::Start::HandedOver:
        std::printf("not first\n");
        return 0;
    case SingleInstanceGuard::Start::NotAnswered:
        std::printf("no answer\n");
        return 1;
    case SingleInstanceGuard::Start::First:
        break;
    }
    QObject::connect(&guard, &SingleInstanceGuard::activationRequested, &application,
                     [](const QString &handedOver) {
                         if (handedOver.isEmpty())
                             std::printf("activated\n");
                         else
                             std::printf("activated %s\n", handedOver.toUtf8().constData());
                         std::fflush(stdout);
                         QCoreApplication::quit();
                     });
    std::printf("first\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
