// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionBus.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef ANKIFUDA_HAVE_XCB
#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace {

const char *const AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// A Unix socket address that is no socket: connecting to it fails at once,
// and nothing is started.
const QByteArray NoBusAddress("unix:path=/dev/null");

bool CanLaunchBus()
{
    // The library starts dbus-launch from its own folder, then from the PATH.
    return QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch")) ||
           !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
}

#ifdef ANKIFUDA_HAVE_XCB
QByteArray MachineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray id = file.readLine().trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

// dbus-launch marks the bus it started as the owner of a selection of the
// display named after the user and the machine; only its owner is asked,
// nothing is started.
bool DisplayHoldsLaunchedBus()
{
    const QByteArray machine = MachineId();
    const passwd *user = ::getpwuid(::getuid());
    if (machine.isEmpty() || user == nullptr || std::getenv("DISPLAY") == nullptr)
        return false;
    const QByteArray selection =
        "_DBUS_SESSION_BUS_SELECTION_" + QByteArray(user->pw_name) + '_' + machine;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool held = false;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_intern_atom_cookie_t atomAsked = xcb_intern_atom(
            connection, 1, static_cast<std::uint16_t>(selection.size()), selection.constData());
        if (xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, atomAsked, nullptr)) {
            if (atom->atom != XCB_ATOM_NONE) {
                const xcb_get_selection_owner_cookie_t ownerAsked =
                    xcb_get_selection_owner(connection, atom->atom);
                if (xcb_get_selection_owner_reply_t *owner =
                        xcb_get_selection_owner_reply(connection, ownerAsked, nullptr)) {
                    held = owner->owner != XCB_WINDOW_NONE;
                    std::free(owner);
                }
            }
            std::free(atom);
        }
    }
    xcb_disconnect(connection);
    return held;
}
#endif

} // namespace

SessionBusSigns SessionBusSigns::OfThisProcess()
{
    SessionBusSigns signs;
    signs.address = qgetenv(AddressVariable);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    signs.runtimeSocket =
        !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
#ifdef ANKIFUDA_HAVE_XCB
    // The display is asked only where nothing else names a bus.
    signs.launchedBusOnDisplay = signs.address.isEmpty() && !signs.runtimeSocket &&
                                 CanLaunchBus() && DisplayHoldsLaunchedBus();
#else
    signs.launchedBusOnDisplay = CanLaunchBus();
#endif
    return signs;
}

bool SessionBusMayBeThere(const SessionBusSigns &signs)
{
    return !signs.address.isEmpty() || signs.runtimeSocket || signs.launchedBusOnDisplay;
}

AccessibilityBusStart::AccessibilityBusStart(const SessionBusSigns &signs)
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_NETBSD) || defined(Q_OS_OPENBSD)
    m_asksNoBus = !SessionBusMayBeThere(signs);
    if (m_asksNoBus)
        qputenv(AddressVariable, NoBusAddress);
#else
    Q_UNUSED(signs);
#endif
}

AccessibilityBusStart::~AccessibilityBusStart()
{
    Restore();
}

void AccessibilityBusStart::Settle()
{
    if (!m_asksNoBus)
        return;
    // The platform's bridge is made, and asks for its bus, on the first
    // question about accessibility.
    QAccessible::isActive();
    Restore();
}

void AccessibilityBusStart::Restore()
{
    if (m_asksNoBus) {
        qunsetenv(AddressVariable);
        m_asksNoBus = false;
    }
}
