// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Whether the program's windows have somewhere to go, decided before the
// QApplication exists: without a display Qt aborts while creating it.
//
//     const DisplayRequest request = DisplayRequest::FromEnvironment(platformArgument);
//     if (const QString problem = WhyNoDisplay(request); !problem.isEmpty())
//         ... print problem, end with 1
struct DisplayRequest
{
    QString platform;       // -platform, else QT_QPA_PLATFORM; may list several, ';'-separated
    QString x11Display;     // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY

    // The request of this process: platformArgument when given, else the
    // environment's.
    static DisplayRequest FromEnvironment(const QString &platformArgument);
};

// The name of a platform plugin without its options ("xcb:foo" is xcb).
QString PlatformPluginName(const QString &platform);

// True when an X server answers at display.
using X11Probe = std::function<bool(const QString &display)>;
bool CanConnectToX11(const QString &display);

// Empty when one of the platforms Qt would try can show a window; else one
// line (without its line end) that says why none can. The xcb platform needs
// an X server that answers, wayland a Wayland display; platforms that draw
// elsewhere (offscreen, eglfs, linuxfb, vnc ...) need nothing. With no
// platform named, Qt tries Wayland and X in turn.
QString WhyNoDisplay(const DisplayRequest &request, const X11Probe &canConnect = CanConnectToX11);
