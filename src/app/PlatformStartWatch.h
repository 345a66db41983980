// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Watches the creation of the application object, where Qt starts the
// platform plugin that draws the windows. When none of the plugins asked for
// can start (-platform bogus, QT_QPA_PLATFORM=bogus, a plugin that fails on
// this machine), Qt aborts the process. While a watch lives, that failure
// instead prints one line on standard error that names the plugin, and the
// program ends with status 1, as a start without a display does. Qt's other
// messages meanwhile are held back, and passed on once the watch ends.
//
//     std::optional<QApplication> application;
//     {
//         const PlatformStartWatch watch(request.platform);
//         application.emplace(argc, argv);
//     }
class PlatformStartWatch
{
public:
    // platform: what -platform or QT_QPA_PLATFORM asks for; empty for Qt's
    // choice.
    explicit PlatformStartWatch(const QString &platform);
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch &) = delete;
    PlatformStartWatch &operator=(const PlatformStartWatch &) = delete;
};

// The names of the platform plugins Qt finds in its plugin folders.
QStringList InstalledPlatformPlugins();

// The line (without "ankifuda: " and the line end) that says why the
// platform did not start. platform: as PlatformStartWatch takes it;
// installed: the plugins at hand; qtReason: what Qt said.
QString WhyPlatformFailed(const QString &platform, const QStringList &installed,
                          const QString &qtReason);
