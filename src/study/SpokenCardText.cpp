// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/SpokenCardText.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DeckText.h"

// Joins the pieces in order, decoding the bytes of those not covered.
QString SpokenCardText(const std::vector<deck::ShownPiece> &pieces, deck::LineEncoding encoding)
{
    // The spaces keep the word apart from the text beside it; trimmed() drops them at either end
    // of the card.
    const QString hidden = u' ' + res::LoadString(res::StringId::HiddenWord) + u' ';
    QString spoken;
    for (const deck::ShownPiece &piece : pieces)
        spoken += piece.Kind == deck::ShownKind::Covered ? hidden : DeckText(piece.Bytes, encoding);
    return spoken.trimmed();
}
