// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionBus.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char *const AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// A Unix socket address that is no socket: connecting to it fails at once,
// and nothing is started.
const QByteArray NoBusAddress("unix:path=/dev/null");

} // namespace

SessionBusSigns SessionBusSigns::OfThisProcess()
{
    SessionBusSigns signs;
    signs.address = qgetenv(AddressVariable);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    signs.runtimeSocket =
        !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
    // The library starts it from its own folder, then from the PATH.
    signs.autolaunchProgram =
        QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch")) ||
        !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
    return signs;
}

bool SessionBusMayBeThere(const SessionBusSigns &signs)
{
    return !signs.address.isEmpty() || signs.runtimeSocket || signs.autolaunchProgram;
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
