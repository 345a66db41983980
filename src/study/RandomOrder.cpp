// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/RandomOrder.h"

// Builds the index from a zero-interval timer, a slice per tick, and leaves the order reset for
// whoever receives IndexComplete to begin.
RandomOrder::RandomOrder(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &RandomOrder::BuildSlice);
}

void RandomOrder::Start(const std::filesystem::path &path)
{
    Stop();
    if (m_index.Begin(path))
        m_timer.start();
}

void RandomOrder::Stop()
{
    m_timer.stop();
    m_index.Clear();
    m_order.Reset();
}

void RandomOrder::BuildSlice()
{
    if (!m_index.BuildSome(SliceBytes))
        return;
    // Stopped before the signal: a slot that calls Start again keeps its newly started timer.
    m_timer.stop();
    Q_EMIT IndexComplete();
}
