// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Qt's accessibility bridge asks for the desktop's session bus as the first
// window shows, and the window waits for the answer. Where no session bus
// can be found, the D-Bus library tries to start one through dbus-launch
// (forking this process, several milliseconds), in vain: a screen reader
// speaks to the program through the session bus it runs on, and there is
// none. Worse, the bus dbus-launch starts then stays, with dbus-launch
// watching over it, long after this program has ended. Such a start asks a
// bus address that fails at once instead; a start that may find a bus asks
// as always, so that a screen reader works.

// Where the D-Bus library looks for the session bus, as this process sees
// them.
struct SessionBusSigns
{
    QByteArray address;         // DBUS_SESSION_BUS_ADDRESS
    bool runtimeSocket = false; // $XDG_RUNTIME_DIR/bus is there
    // A bus that dbus-launch started earlier holds the display, where
    // dbus-launch finds it (and then starts nothing).
    bool launchedBusOnDisplay = false;

    static SessionBusSigns OfThisProcess();
};

// Whether the session bus may be there: an address is named, the user's
// runtime folder holds a bus, or dbus-launch finds one on the display.
bool SessionBusMayBeThere(const SessionBusSigns &signs);

// Around the start of the application object: made before it, the bridge's
// question is answered at once when no bus can be there; Settle() after it
// has the bridge ask at once and gives the environment back as it was, so
// that the programs this one starts see what it was given.
class AccessibilityBusStart
{
public:
    explicit AccessibilityBusStart(const SessionBusSigns &signs = SessionBusSigns::OfThisProcess());
    ~AccessibilityBusStart();
    AccessibilityBusStart(const AccessibilityBusStart &) = delete;
    AccessibilityBusStart &operator=(const AccessibilityBusStart &) = delete;

    void Settle();
    bool AsksNoBus() const { return m_asksNoBus; }

private:
    void Restore();

    bool m_asksNoBus = false;
};
