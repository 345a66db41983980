// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/TextEncoding.h"

#include <QString>

// What the card window tells about the encoding of the shown deck: in the
// tooltip of the deck path, the encoding of the items shown so far (both,
// when a check file holds items of each), or, before any telling item, the
// encoding the deck leans to; and once for a deck, that it has lines valid in
// neither encoding.
class DeckEncodingNote
{
public:
    // A deck was opened: what is known of it before its first item.
    void Begin(deck::DeckEncoding lean, bool byteOrderMark);
    // The same deck read again after a change on disk: its head may differ,
    // what was shown and said stays.
    void Reread(deck::DeckEncoding lean, bool byteOrderMark);

    // Notes the encoding of an item shown. True for the first item valid in
    // neither encoding since Begin: the window says so then, and only then.
    bool Note(deck::LineEncoding encoding);

    // The deck path's tooltip: the path, then the encoding, then the note on
    // undecodable lines if there were any.
    QString ToolTip(const QString &path) const;

private:
    deck::DeckEncoding m_lean = deck::DeckEncoding::ShiftJis;
    bool m_byteOrderMark = false;
    bool m_shiftJisShown = false;
    bool m_utf8Shown = false;
    bool m_undecodableShown = false;
};
