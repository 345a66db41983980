// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artwork/Artwork.h"
#include "study/DeckState.h"

#include <QHash>

class QAbstractButton;
class QWidget;

// The sixteen buttons of the card window by control id: their icons, their
// tooltips, and the enabled states that belong to a deck state or to the
// display running by itself.
class CardButtons
{
public:
    // controls: every control of the card window by id.
    explicit CardButtons(const QHash<int, QWidget *> &controls);

    QAbstractButton *Button(int id) const { return m_buttons.value(id); }
    void Enable(int id, bool enabled);
    void SetIcon(int id, res::IconId icon);

    // The icon every button starts with, and the tooltips.
    void SetStartIcons();
    void SetToolTips();

    // The deck buttons (next, previous, first, original, check file, change
    // deck, edit deck, redisplay, automatic) as the state offers them, on the
    // first item of the deck: previous is disabled. offersOriginal and
    // offersCheckFile say whether a shown deck offers those two buttons.
    void ShowDeckState(DeckState state, bool offersOriginal, bool offersCheckFile);
    // A deck without items: nothing to step through, reveal, collect or time.
    void DisableForEmptyDeck();

    // The buttons that move through the deck or away from it wait while the
    // display runs by itself; the automatic button shows how to stop it.
    void ShowAutomatic(bool automatic);

private:
    QHash<int, QAbstractButton *> m_buttons;
};
