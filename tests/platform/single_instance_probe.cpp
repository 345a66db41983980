// One start of the program as far as the single-instance guard goes:
//     single_instance_probe <folder> <key>
// prints "first" and waits until a later start knocks, then prints
// "activated" and ends; or prints "not first" and ends at once.
#include "app/SingleInstanceGuard.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]));
    if (!guard.TryToBeFirst()) {
        std::printf("not first\n");
        return 0;
    }
    QObject::connect(&guard, &SingleInstanceGuard::activationRequested, &application, [] {
        std::printf("activated\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    std::printf("first\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
