// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/FrontEndMarkCheck.h"

#include "deck/DeckReader.h"

// Start borrows the reader and sets a zero-interval timer going, and each tick has the reader
// check one more slice until none of its front is left.
FrontEndMarkCheck::FrontEndMarkCheck(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &FrontEndMarkCheck::CheckSlice);
}

void FrontEndMarkCheck::Start(deck::DeckReader &reader)
{
    // Comes before the early return, so a reader with nothing to check still ends the check of the
    // one before.
    Stop();
    if (!reader.FrontUnchecked())
        return;
    m_reader = &reader;
    m_timer.start();
}

void FrontEndMarkCheck::Stop()
{
    m_timer.stop();
    m_reader = nullptr;
}

void FrontEndMarkCheck::CheckSlice()
{
    if (m_reader != nullptr && m_reader->FrontUnchecked())
        m_reader->CheckFront(SliceBytes);
    if (m_reader == nullptr || !m_reader->FrontUnchecked())
        Stop();
}
