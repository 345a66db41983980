// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/AutoDisplay.h"

#include "platform/Platform.h"

#include <utility>

// Passes each tick of a platform timer to the owner's callback, which can ask NextStep what to
// show.
AutoDisplay::AutoDisplay(Platform &platform, std::function<void()> tick)
    : m_platform(platform)
    , m_tick(std::move(tick))
{}

// Defined here because destroying m_timer needs the complete RepeatingTimer type, which the header
// only declares.
AutoDisplay::~AutoDisplay() = default;

bool AutoDisplay::Start(int seconds)
{
    m_automatic = true;
    m_originalPending = false;
    m_period = std::chrono::seconds(seconds);
    // On a restart, the assignment destroys the previous timer.
    m_timer = m_platform.StartTimer(m_period, [this] { m_tick(); });
    return m_timer != nullptr;
}

void AutoDisplay::Stop()
{
    m_timer.reset();
    m_automatic = false;
    m_originalPending = false;
}

// Each call flips the pending flag, so call it once per tick. With dispMode 0 and originals on,
// the calls give NextItem, Original, NextItem, Original.
AutoDisplay::Step AutoDisplay::NextStep(int dispMode)
{
    if (dispMode != 0 || !m_showsOriginal)
        return Step::NextItem;
    if (m_originalPending) {
        m_originalPending = false;
        return Step::Original;
    }
    m_originalPending = true;
    return Step::NextItem;
}
