// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a program as the learner sees it, on an X server: from its launch to
// the first paint of its window, and from a key press at the server to the
// window's repaint. The watcher starts the program itself and then only waits
// on the X connection, so nothing else runs while the clock does.
//
//   paint_watcher start <caption> <program> [args...]
//       prints "paint_ms=… map_ms=… kib=…": launch to the first drawing into
//       the window captioned <caption>, launch to its map, and the program's
//       peak memory (VmHWM, KiB) when the paint arrived
//   paint_watcher settled <caption> <program> [args...]
//       as start, but waits on after the first paint until the window has
//       had no drawing for 200 ms, and prints the time of its last drawing
//       as paint_ms: for toolkits that draw a window widget by widget
//   paint_watcher keys <caption> <presses> <program> [args...]
//       starts the program, waits for its first paint, then presses ">"
//       <presses> times through the XTEST extension and prints
//       "median_ms=… min_ms=… max_ms=…" of key press to the next drawing
//
// A drawing is what the Damage extension reports: Qt puts the window's
// backing store to the server in one image after it has painted every widget,
// so the first report after the map is the first whole picture of the window,
// item included. Qt gives its windows no background of the server's, so the
// server draws nothing into them by itself.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

[[noreturn]] void Fail(const std::string &what)
{
    std::fprintf(stderr, "paint_watcher: %s\n", what.c_str());
    std::exit(1);
}

long PeakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvent = 0;

    Connection()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c))
            Fail("cannot connect to the X server");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no Damage extension");
        damageEvent = damage->first_event;
        std::free(xcb_damage_query_version_reply(
            c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));

        // Creation and mapping of every top-level window.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    ~Connection() { xcb_disconnect(c); }

    std::string Caption(xcb_window_t window) const
    {
        const auto atom = [this](const char *name) {
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(
                    c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                    nullptr),
                &std::free);
            return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        };
        for (xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
                xcb_get_property_reply(
                    c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                    nullptr),
                &std::free);
            if (reply && xcb_get_property_value_length(reply.get()) > 0) {
                return {static_cast<const char *>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
            }
        }
        return {};
    }

    // The next event, or nothing when none came before the deadline.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> Next(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(c))
                return {event, &std::free};
            if (xcb_connection_has_error(c))
                Fail("the X connection broke");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return {nullptr, &std::free};
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }
};

struct Launched
{
    pid_t pid = -1;
    Clock::time_point start;
    xcb_window_t window = 0;
    double mapMs = 0;
    double paintMs = 0;
    long peakKib = -1;
};

// Starts the program and waits (ten seconds at most) for the first drawing
// into its window of that caption after the window was mapped.
Launched LaunchAndWaitForPaint(Connection &x, const std::string &caption, char **argv)
{
    Launched launched;
    launched.start = Clock::now();
    launched.pid = ::fork();
    if (launched.pid < 0)
        Fail("cannot start the program");
    if (launched.pid == 0) {
        ::execvp(argv[0], argv);
        std::_Exit(127);
    }

    std::set<xcb_window_t> mapped;
    const auto deadline = launched.start + std::chrono::seconds(10);
    for (;;) {
        auto event = x.Next(deadline);
        if (!event) {
            ::kill(launched.pid, SIGKILL);
            Fail("no window captioned \"" + caption + "\" was painted within ten seconds");
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level before it can be mapped and drawn.
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            xcb_damage_create(x.c, xcb_generate_id(x.c), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(x.c);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (!launched.window && x.Caption(map->window) == caption) {
                launched.window = map->window;
                launched.mapMs = MsSince(launched.start, Clock::now());
            }
        } else if (type == x.damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
            if (launched.window && damage->drawable == launched.window) {
                launched.paintMs = MsSince(launched.start, Clock::now());
                launched.peakKib = PeakKib(launched.pid);
                return launched;
            }
        }
    }
}

void Stop(const Launched &launched)
{
    ::kill(launched.pid, SIGTERM);
    int status = 0;
    ::waitpid(launched.pid, &status, 0);
}

// Waits for the next drawing into the window; false when none came in time.
bool WaitForDamage(Connection &x, xcb_window_t window, Clock::time_point deadline)
{
    while (auto event = x.Next(deadline)) {
        if ((event->response_type & 0x7f) == x.damageEvent + XCB_DAMAGE_NOTIFY &&
            reinterpret_cast<xcb_damage_notify_event_t *>(event.get())->drawable == window)
            return true;
    }
    return false;
}

// Reads every event that comes within the quiet time, so that the next
// press starts from a still window.
void Settle(Connection &x, std::chrono::milliseconds quiet)
{
    while (x.Next(Clock::now() + quiet)) {
    }
}

xcb_keycode_t KeycodeOf(Connection &x, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(x.c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(
            x.c,
            xcb_get_keyboard_mapping(x.c, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr),
        &std::free);
    if (!reply)
        Fail("cannot read the keyboard mapping");
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int per = reply->keysyms_per_keycode;
    for (int k = 0; k < count; ++k) {
        for (int i = 0; i < per; ++i) {
            if (syms[k * per + i] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + k);
        }
    }
    Fail("no key gives the wanted symbol");
}

void Key(Connection &x, std::uint8_t type, xcb_keycode_t code)
{
    xcb_test_fake_input(x.c, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

int Start(const std::string &caption, char **argv, bool settled)
{
    Connection x;
    Launched launched = LaunchAndWaitForPaint(x, caption, argv);
    if (settled) {
        const auto quiet = std::chrono::milliseconds(200);
        while (WaitForDamage(x, launched.window, Clock::now() + quiet)) {
            launched.paintMs = MsSince(launched.start, Clock::now());
            launched.peakKib = PeakKib(launched.pid);
        }
    }
    Stop(launched);
    std::printf("paint_ms=%.2f map_ms=%.2f kib=%ld\n", launched.paintMs, launched.mapMs,
                launched.peakKib);
    return 0;
}

int Keys(const std::string &caption, int presses, char **argv)
{
    Connection x;
    const xcb_keycode_t shift = KeycodeOf(x, 0xffe1); // Shift_L
    const xcb_keycode_t greater = KeycodeOf(x, 0x3e); // greater
    const xcb_keycode_t period = KeycodeOf(x, 0x2e);  // period, where ">" is its shifted symbol
    const bool shifted = greater == period;
    const Launched launched = LaunchAndWaitForPaint(x, caption, argv);
    Settle(x, std::chrono::milliseconds(300));
    xcb_set_input_focus(x.c, XCB_INPUT_FOCUS_POINTER_ROOT, launched.window, XCB_CURRENT_TIME);
    xcb_flush(x.c);
    Settle(x, std::chrono::milliseconds(100));

    std::vector<double> ms;
    for (int i = 0; i < presses; ++i) {
        const auto pressed = Clock::now();
        if (shifted)
            Key(x, XCB_KEY_PRESS, shift);
        Key(x, XCB_KEY_PRESS, greater);
        xcb_flush(x.c);
        const bool painted = WaitForDamage(x, launched.window, pressed + std::chrono::seconds(2));
        const auto drawn = Clock::now();
        Key(x, XCB_KEY_RELEASE, greater);
        if (shifted)
            Key(x, XCB_KEY_RELEASE, shift);
        xcb_flush(x.c);
        if (!painted) {
            Stop(launched);
            Fail("a key press brought no repaint within two seconds");
        }
        ms.push_back(MsSince(pressed, drawn));
        Settle(x, std::chrono::milliseconds(30));
    }
    Stop(launched);
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    std::printf("median_ms=%.3f min_ms=%.3f max_ms=%.3f\n", median, ms.front(), ms.back());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "start" || mode == "settled") && argc > 3)
        return Start(argv[2], argv + 3, mode == "settled");
    if (mode == "keys" && argc > 4)
        return Keys(argv[2], std::atoi(argv[3]), argv + 4);
    std::fprintf(stderr, "usage: paint_watcher start|settled <caption> <program> [args...]\n"
                         "       paint_watcher keys <caption> <presses> <program> [args...]\n");
    return 2;
}
