// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <QStringList>

#if defined(ANKIFUDA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

DisplayRequest DisplayRequest::FromEnvironment(const QString &platformArgument)
{
    DisplayRequest request;
    request.platform =
        platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    // A variable that is not set reads as an empty string, so unset and empty count the same in
    // WhyNoDisplay.
    request.x11Display = qEnvironmentVariable("DISPLAY");
    request.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return request;
}

bool CanConnectToX11(const QString &display)
{
#if defined(ANKIFUDA_HAVE_XCB)
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t *connection = xcb_connect(name.constData(), nullptr);
    // xcb_connect returns an object even when it fails, never null; failure shows only through
    // this call, and the object must be released by xcb_disconnect either way.
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
#else
    // Without the X library at hand, a named display is taken on trust.
    return !display.isEmpty();
#endif
}

QString PlatformPluginName(const QString &platform)
{
    // Trimming lets a list be written with spaces: "wayland; xcb:foo" is split at the semicolon
    // and its second part " xcb:foo" gives "xcb".
    return platform.section(QLatin1Char(':'), 0, 0).trimmed();
}

// Goes through the platforms in order and returns at the first usable one; the two flags remember
// which kinds failed, to choose the message.
QString WhyNoDisplay(const DisplayRequest &request, const X11Probe &canConnect)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(request);
    Q_UNUSED(canConnect);
    return QString(); // the desktop is always there
#else
    QStringList platforms = request.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (platforms.isEmpty())
        platforms = {QStringLiteral("wayland"), QStringLiteral("xcb")};
    bool wantsX11 = false;
    bool wantsWayland = false;
    for (const QString &platform : std::as_const(platforms)) {
        const QString plugin = PlatformPluginName(platform);
        if (plugin == QLatin1String("xcb")) {
            wantsX11 = true;
            if (!request.x11Display.isEmpty() && canConnect(request.x11Display))
                return QString();
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            // The prefix also takes in names such as "wayland-egl". No connection is tried here,
            // unlike for X: a WAYLAND_DISPLAY that is set is enough.
            wantsWayland = true;
            if (!request.waylandDisplay.isEmpty())
                return QString();
        } else {
            // Any other name is accepted unchecked, so "xcb;offscreen" passes even when no X
            // server answers.
            return QString(); // draws without a window system
        }
    }
    // A display that was named but did not answer is reported first, even if Wayland was wanted
    // too, since it tells the user most.
    if (wantsX11 && !request.x11Display.isEmpty())
        return QStringLiteral("cannot open the display %1; is an X server running there?")
            .arg(request.x11Display);
    if (wantsX11 && wantsWayland)
        return QStringLiteral("there is no display (DISPLAY and WAYLAND_DISPLAY are empty); "
                              "start the program in a desktop session");
    if (wantsWayland)
        return QStringLiteral("there is no Wayland display (WAYLAND_DISPLAY is empty)");
    // Only xcb was asked for and DISPLAY is empty.
    return QStringLiteral("there is no display (DISPLAY is empty)");
#endif
}
