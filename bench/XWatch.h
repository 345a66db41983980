// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program timed as the learner sees it, on an X server: from its launch to
// the first paint of its window, and from a key press at the server to the
// window's repaint. The watcher starts the program itself and then only waits
// on the X connection, so nothing else runs while the clock does.
//
// A drawing is what the Damage extension reports: Qt puts the window's
// backing store to the server in one image after it has painted every widget,
// so the first report after the map is the first whole picture of the window,
// item included. Qt gives its windows no background of the server's, so the
// server draws nothing into them by itself.

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start, Clock::time_point end);

// How a program is started: its arguments, working folder and the
// variables set in its environment on top of the watcher's own.
struct Launch
{
    std::vector<std::string> argv;
    std::string folder;
    std::vector<std::string> environment; // NAME=value
};

struct Launched
{
    pid_t pid = -1;
    Clock::time_point start;
    xcb_window_t window = 0;
    double mapMs = 0;
    double paintMs = 0;
    long peakKib = -1; // VmHWM when the paint arrived
};

class XWatch
{
public:
    // Connects to the server of DISPLAY; throws std::runtime_error when it
    // cannot, or when the server has no Damage extension.
    XWatch();
    ~XWatch();
    XWatch(const XWatch &) = delete;
    XWatch &operator=(const XWatch &) = delete;

    // Starts the program and waits (ten seconds at most) for the first
    // drawing into its window of that caption after the window was mapped.
    // Throws std::runtime_error, the program killed, when none came.
    Launched Start(const Launch &launch, const std::string &caption);
    // As Start, then waits on until the window has had no drawing for quiet,
    // the time of its last drawing as paintMs: for toolkits that draw a
    // window widget by widget.
    Launched StartSettled(const Launch &launch, const std::string &caption,
                          std::chrono::milliseconds quiet);
    // Ends the program and waits for it.
    static void Stop(const Launched &launched);

    // Presses ">" (shifted where the keyboard asks) presses times into the
    // window, each once it is still, and answers with the time from each
    // press to the next drawing, in ms. Throws when a press brings none
    // within two seconds.
    std::vector<double> PressGreater(const Launched &launched, int presses);

private:
    std::unique_ptr<xcb_generic_event_t, void (*)(void *)> Next(Clock::time_point deadline);
    std::string Caption(xcb_window_t window) const;
    bool WaitForDamage(xcb_window_t window, Clock::time_point deadline);
    void Settle(std::chrono::milliseconds quiet);
    xcb_keycode_t KeycodeOf(std::uint32_t keysym);
    void Key(std::uint8_t type, xcb_keycode_t code);

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
};

} // namespace bench
