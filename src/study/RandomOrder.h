// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckIndex.h"
#include "deck/ItemOrder.h"

#include <QObject>
#include <QTimer>

#include <filesystem>

// Random order for the card window. Opening a deck stays as quick as ever:
// the offsets of its items are gathered afterwards, a slice of the deck at a
// time between the window's events (through a file handle of their own),
// while the window shows the first items in file order. Once the index is
// complete, the order hands out items pass by pass.
class RandomOrder : public QObject
{
    Q_OBJECT

public:
    // How much of the deck one slice reads: a few milliseconds' work.
    static constexpr std::size_t SliceBytes = 2 * 1024 * 1024;

    explicit RandomOrder(QObject *parent = nullptr);

    // Forgets any index and order and begins to index the deck at path.
    void Start(const std::filesystem::path &path);
    // Forgets the index and the order; nothing is built any more.
    void Stop();

    bool Building() const { return m_timer.isActive(); }
    // The index is complete and the deck has items: the order can be used.
    bool Ready() const { return m_order.Active(); }

    const deck::DeckIndex &Index() const { return m_index; }
    deck::ItemOrder &Order() { return m_order; }

Q_SIGNALS:
    // The index has just become complete; the order is not begun yet.
    void IndexComplete();

private:
    void BuildSlice();

    deck::DeckIndex m_index;
    deck::ItemOrder m_order;
    QTimer m_timer;
};
