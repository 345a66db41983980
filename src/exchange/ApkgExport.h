// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace exchange {

struct ExportOutcome
{
    bool Written = false;
    QString Error;   // why not, when not
    int Notes = 0;   // the deck's lines with a hidden word, one note each
    int Skipped = 0; // its lines with none, left out
    int Reviews = 0; // reviews in the package's log
};

struct ExportOptions
{
    QString StorePath;                  // the review store the reviews come from
    std::string Open = "\xE3\x80\x8C";  // the deck's brackets: 「
    std::string Close = "\xE3\x80\x8D"; // 」
    // "Today" of the package: its cards' due days are counted from it.
    qint64 NowMs = 0;
};

// Writes the deck (UTF-8 or Shift-JIS, as the deck reader reads it) as a
// package of the other program's legacy schema 11 (collection.anki2 and an
// empty media list), which its desktop and phone programs import: one cloze
// note a line, each bracketed word a deletion of number 1, so that the card
// is the item; the reviews of the line, as the store holds them, as the
// card's log and its schedule. The package goes to a temporary file beside
// packagePath first and is renamed over it once whole.
ExportOutcome ExportDeck(const QString &deckPath, const QString &packagePath,
                         const ExportOptions &options);

} // namespace exchange
