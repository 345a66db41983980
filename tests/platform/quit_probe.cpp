// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends itself through QtPlatform::PostQuit in the way the scenario given as
// its argument names, printing what happens on the way, and returns the
// code main() gets from the platform. A scenario that does not end hangs.
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QtPlatform platform(QStringLiteral("probe"));

    QDialog window;
    QObject::connect(&window, &QDialog::finished, &window, [] { Say("window finished"); });

    if (scenario == QLatin1String("from-handler")) {
        QTimer::singleShot(0, &window, [&platform] { platform.PostQuit(3); });
    } else if (scenario == QLatin1String("from-nested-dialog")) {
        QTimer::singleShot(0, &window, [&platform, &window] {
            QDialog nested(&window);
            QTimer::singleShot(0, &nested, [&platform] { platform.PostQuit(4); });
            platform.RunModal(nested);
            Say("nested returned");
        });
    } else if (scenario == QLatin1String("before-the-window-runs")) {
        platform.PostQuit(5);
    } else if (scenario == QLatin1String("box-after-quit")) {
        QTimer::singleShot(0, &window, [&platform, &window] {
            platform.PostQuit(6);
            const MessageAnswer answer =
                platform.MessageBox(&window, QStringLiteral("?"), MessageStyle::YesNo());
            Say(answer == MessageAnswer::No ? "box answered no" : "box answered otherwise");
        });
    } else if (scenario == QLatin1String("main-loop-later")) {
        platform.PostQuit(7);
        const int code = QApplication::exec();
        Say(code == 7 ? "main loop ended with 7" : "main loop ended otherwise");
        return platform.exitCode();
    } else {
        return 2;
    }

    platform.RunModal(window);
    Say("window returned");
    return platform.exitCode();
}
