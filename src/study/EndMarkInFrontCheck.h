// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>

namespace deck {
class DeckReader;
}

// Checks the bytes in front of a resumed item for the 0x1A that ends the
// deck, one slice at a time from the event loop: the window shows the
// resumed item at once and stays responsive while a large deck is checked.
// A 0x1A found there ends the deck at it from then on.
class EndMarkInFrontCheck : public QObject
{
public:
    // Bytes checked per turn of the event loop: about a millisecond's work.
    static constexpr std::size_t SliceBytes = 1024 * 1024;

    explicit EndMarkInFrontCheck(QObject *parent = nullptr);

    // Checks the reader's front, when it has one left to check, until it is
    // done or the reader is closed. A check already running stops first.
    void Start(deck::DeckReader &reader);
    void Stop();
    bool Running() const { return m_timer.isActive(); }

private:
    void CheckSlice();

    QTimer m_timer;
    deck::DeckReader *m_reader = nullptr;
};
