// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class Platform;
class RepeatingTimer;

// Automatic display: while it runs, a timer asks the card window every
// period for the next step. The window does the steps; this class keeps the
// mode, the timer and the alternation between an item masked and its
// original text.
class AutoDisplay
{
public:
    // What one tick shows.
    enum class Step
    {
        NextItem, // the following item, as the display mode shows items
        Original, // the original text of the item on screen
    };

    // tick runs for every tick of the timer while the display runs.
    AutoDisplay(Platform &platform, std::function<void()> tick);
    ~AutoDisplay();

    AutoDisplay(const AutoDisplay &) = delete;
    AutoDisplay &operator=(const AutoDisplay &) = delete;

    // Switches to automatic display with a tick every seconds (the period is
    // taken now) and forgets an original that was due. False when the timer
    // cannot be started; the display counts as automatic all the same.
    bool Start(int seconds);
    // Back to manual display: the timer stops, an original that was due is
    // forgotten.
    void Stop();

    bool IsAutomatic() const { return m_automatic; }
    std::chrono::milliseconds Period() const { return m_period; }

    // Whether each item is followed by its original text for one tick.
    void SetShowsOriginal(bool showsOriginal) { m_showsOriginal = showsOriginal; }
    bool ShowsOriginal() const { return m_showsOriginal; }
    // True when the next tick shows the original of the item on screen.
    bool OriginalPending() const { return m_originalPending; }

    // The step of the tick that has come, with the display mode in force now
    // (0: masked, 1: as it is). Items shown as they are have no original to
    // show, so they simply follow one another.
    Step NextStep(int dispMode);

private:
    Platform &m_platform;
    std::function<void()> m_tick;
    std::unique_ptr<RepeatingTimer> m_timer;
    std::chrono::milliseconds m_period{0};
    bool m_automatic = false;
    bool m_showsOriginal = false;
    bool m_originalPending = false;
};
