// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace deck {

// Columns a character takes on screen, as a mask measures a UTF-8 word:
//   0  combining marks and zero-width characters, which sit on the
//      character before them;
//   2  East Asian wide and full-width characters (kana, kanji, full-width
//      forms), and every character that Shift-JIS writes in two bytes
//      (Greek, Cyrillic, ○, ①, box drawing ...), so that a word masks alike
//      in both encodings;
//   1  everything else: ASCII, half-width katakana, Latin, Hebrew, Arabic
//      and the like, and a code past the last code point (a byte that begins
//      no well-formed sequence, shown as one replacement character).
int DisplayColumns(char32_t c);

} // namespace deck
