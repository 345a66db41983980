// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "XWatch.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// Scans the kernel's status text for the peak resident size. The number starts after the six
// characters of "VmHWM:", strtol skips the padding and stops at the unit, so "VmHWM:   51200 kB"
// gives 51200. A process that is gone, or has exited and so has no such line, gives -1.
long PeakKibOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Needs at least the program's name in launch.argv. The parent learns only of a failed fork: a
// folder or program that cannot be used ends the child with 126 or 127, and Start then sees no
// window until its deadline.
pid_t Spawn(const Launch &launch)
{
    // These pointers borrow the strings of launch, which outlive the exec; execvp wants the list
    // closed by a null pointer.
    std::vector<char *> argv;
    for (const std::string &arg : launch.argv)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + launch.argv.front());
    if (pid == 0) {
        // putenv keeps the pointer itself, which holds until exec copies the environment. Being
        // after the fork, it leaves the watcher's own environment as it was.
        for (const std::string &variable : launch.environment)
            ::putenv(const_cast<char *>(variable.c_str()));
        if (!launch.folder.empty() && ::chdir(launch.folder.c_str()) != 0)
            std::_Exit(126);
        ::execvp(argv[0], argv.data());
        // _Exit skips the exit handlers and stream buffers that the child inherited from the
        // watcher.
        std::_Exit(127);
    }
    return pid;
}

} // namespace

double MsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

XWatch::XWatch()
{
    int screenNumber = 0;
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    m_c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_c))
        throw std::runtime_error("cannot connect to the X server");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no Damage extension");
    // The server assigns extension event numbers at run time, so Damage events are recognised
    // relative to this base.
    m_damageEvent = damage->first_event;
    // The version is negotiated before any other Damage request; the reply itself is not needed
    // and is freed at once.
    std::free(xcb_damage_query_version_reply(
        m_c, xcb_damage_query_version(m_c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    // Creation and mapping of every top-level window.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_c);
}

XWatch::~XWatch()
{
    // Closing the connection also ends the damage watches made through it. Programs started here
    // keep running unless Stop was called.
    xcb_disconnect(m_c);
}

// Tries the UTF-8 _NET_WM_NAME first, then the older WM_NAME, and answers with an empty string
// when neither has text. A window destroyed meanwhile gives a null reply and counts as having
// none. The length of 1024 is in four-byte units, so up to 4096 bytes are read.
std::string XWatch::Caption(xcb_window_t window) const
{
    const auto atom = [this](const char *name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                m_c, xcb_intern_atom(m_c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    for (xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr),
            &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0) {
            return {static_cast<const char *>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
        }
    }
    return {};
}

// Returns the next event, or null once the deadline has passed with none queued. It sends nothing,
// so callers must flush their requests before waiting here.
std::unique_ptr<xcb_generic_event_t, void (*)(void *)> XWatch::Next(Clock::time_point deadline)
{
    for (;;) {
        // The queue comes before the socket: waiting for a reply, as Caption does, can move events
        // into xcb's queue, where poll would not see them.
        if (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
            return {event, &std::free};
        if (xcb_connection_has_error(m_c))
            throw std::runtime_error("the X connection broke");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return {nullptr, &std::free};
        // The cast above drops the fraction, so 5.7 ms left polls for 6 ms. An early wake-up just
        // goes round again with the time left worked out anew.
        pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left.count()) + 1);
    }
}

Launched XWatch::Start(const Launch &launch, const std::string &caption)
{
    Launched launched;
    // Taken before the fork, so the figures include creating the process and loading the program.
    launched.start = Clock::now();
    launched.pid = Spawn(launch);

    const auto deadline = launched.start + std::chrono::seconds(10);
    for (;;) {
        auto event = Next(deadline);
        if (!event) {
            ::kill(launched.pid, SIGKILL);
            ::waitpid(launched.pid, nullptr, 0);
            throw std::runtime_error("no window captioned \"" + caption +
                                     "\" was painted within ten seconds");
        }
        // The top bit only marks events sent by another client. Errors arrive here as type 0 and
        // match no branch.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level before it can be mapped and drawn.
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            // Raw rectangles report every drawing without the damage having to be cleared in
            // between.
            xcb_damage_create(m_c, xcb_generate_id(m_c), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(m_c);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            // The first mapped window with this caption is kept. The caption is read at the map,
            // so it must be set by then.
            if (!launched.window && Caption(map->window) == caption) {
                launched.window = map->window;
                launched.mapMs = MsSince(launched.start, Clock::now());
            }
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
            // Until the map is seen window is 0, so earlier drawings are passed over.
            if (launched.window && damage->drawable == launched.window) {
                launched.paintMs = MsSince(launched.start, Clock::now());
                // Read after paintMs is taken, so that reading the file does not count as paint
                // time.
                launched.peakKib = PeakKibOf(launched.pid);
                return launched;
            }
        }
    }
}

Launched XWatch::StartSettled(const Launch &launch, const std::string &caption,
                              std::chrono::milliseconds quiet)
{
    Launched launched = Start(launch, caption);
    // Each drawing renews the wait. With quiet at 200 ms and drawings at 300, 350 and 420 ms,
    // paintMs ends at 420 and the call returns near 620. A quiet shorter than the gaps between
    // drawings would stop too early.
    while (WaitForDamage(launched.window, Clock::now() + quiet)) {
        launched.paintMs = MsSince(launched.start, Clock::now());
        launched.peakKib = PeakKibOf(launched.pid);
    }
    return launched;
}

void XWatch::Stop(const Launched &launched)
{
    ::kill(launched.pid, SIGTERM);
    ::waitpid(launched.pid, nullptr, 0);
}

// Relies on the damage watch that Start put on the window. Other events met on the way are
// dropped; those after the matching one stay queued.
bool XWatch::WaitForDamage(xcb_window_t window, Clock::time_point deadline)
{
    while (auto event = Next(deadline)) {
        if ((event->response_type & 0x7f) == m_damageEvent + XCB_DAMAGE_NOTIFY &&
            reinterpret_cast<xcb_damage_notify_event_t *>(event.get())->drawable == window)
            return true;
    }
    return false;
}

// Throws away events of every kind, from any window, until none has come for quiet, so that late
// drawings are not taken for the answer to the next press.
void XWatch::Settle(std::chrono::milliseconds quiet)
{
    while (Next(Clock::now() + quiet)) {
    }
}

// The mapping is one flat array with per symbols for each keycode. With a lowest keycode of 8 and
// per 7, a match at index 22 is k = 3, i = 1, so keycode 11. A match in any column counts, shifted
// ones included, and the lowest keycode wins.
xcb_keycode_t XWatch::KeycodeOf(std::uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(m_c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(
            m_c,
            xcb_get_keyboard_mapping(m_c, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr),
        &std::free);
    if (!reply)
        throw std::runtime_error("cannot read the keyboard mapping");
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int per = reply->keysyms_per_keycode;
    for (int k = 0; k < count; ++k) {
        for (int i = 0; i < per; ++i) {
            if (syms[k * per + i] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + k);
        }
    }
    throw std::runtime_error("no key gives the wanted symbol");
}

// Only queues the event; the caller flushes, so that Shift and the key go out together.
void XWatch::Key(std::uint8_t type, xcb_keycode_t code)
{
    xcb_test_fake_input(m_c, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

std::vector<double> XWatch::PressGreater(const Launched &launched, int presses)
{
    const xcb_keycode_t shift = KeycodeOf(0xffe1); // Shift_L
    const xcb_keycode_t greater = KeycodeOf(0x3e); // greater
    const xcb_keycode_t period = KeycodeOf(0x2e);  // period, where ">" is its shifted symbol
    // Where ">" is the shifted period, both lookups find the same key, and Shift must be held.
    const bool shifted = greater == period;
    Settle(std::chrono::milliseconds(300));
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, launched.window, XCB_CURRENT_TIME);
    xcb_flush(m_c);
    // The focus change may itself repaint the window, which must not be timed as the first press.
    Settle(std::chrono::milliseconds(100));

    std::vector<double> ms;
    for (int i = 0; i < presses; ++i) {
        const auto pressed = Clock::now();
        if (shifted)
            Key(XCB_KEY_PRESS, shift);
        Key(XCB_KEY_PRESS, greater);
        xcb_flush(m_c);
        const bool painted = WaitForDamage(launched.window, pressed + std::chrono::seconds(2));
        const auto drawn = Clock::now();
        // The keys are released before the result is checked, so that a failed press does not
        // leave them held down at the server.
        Key(XCB_KEY_RELEASE, greater);
        if (shifted)
            Key(XCB_KEY_RELEASE, shift);
        xcb_flush(m_c);
        if (!painted)
            throw std::runtime_error("a key press brought no repaint within two seconds (press " +
                                     std::to_string(i + 1) + ")");
        ms.push_back(MsSince(pressed, drawn));
        Settle(std::chrono::milliseconds(15));
    }
    return ms;
}

} // namespace bench
