// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/EndMarkInFrontCheck.h"

#include "deck/DeckReader.h"

// A zero-interval timer runs CheckSlice from the event loop until the reader has no front left to
// check; the reader is only borrowed, so it must stay alive until then or until Stop.
EndMarkInFrontCheck::EndMarkInFrontCheck(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &EndMarkInFrontCheck::CheckSlice);
}

void EndMarkInFrontCheck::Start(deck::DeckReader &reader)
{
    Stop();
    if (!reader.FrontUnchecked())
        return;
    m_reader = &reader;
    m_timer.start();
}

void EndMarkInFrontCheck::Stop()
{
    m_timer.stop();
    m_reader = nullptr;
}

void EndMarkInFrontCheck::CheckSlice()
{
    if (m_reader != nullptr && m_reader->FrontUnchecked())
        m_reader->CheckFront(SliceBytes);
    // Asked again after the slice, so the slice that finishes the front also stops the timer.
    if (m_reader == nullptr || !m_reader->FrontUnchecked())
        Stop();
}
