// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

// A character that is written above with its reading: a kanji, or one of the
// marks that stand among kanji and are read with them (々 repeats the kanji
// before it, 〆, 〇 the kanji zero, and the small ヶ and ヵ of 三ヶ月 and
// 関ヶ原, read か, が or こ).
bool IsKanji(char32_t c);

// Hiragana, and the long-vowel mark ー, which both syllabaries use.
bool IsHiragana(char32_t c);
bool IsKatakana(char32_t c);
inline bool IsKana(char32_t c)
{
    return IsHiragana(c) || IsKatakana(c);
}

// The hiragana of a full-width katakana (カ gives か, ヴ gives ゔ); every
// other character is given back as it is.
char32_t ToHiragana(char32_t c);
std::u32string ToHiragana(std::u32string_view text);

// The characters of a UTF-8 text, each with the byte offset it begins at;
// Offsets holds one more entry, the length of the text. A byte that begins
// no well-formed sequence counts as a character of its own, U+FFFD.
struct DecodedText
{
    std::u32string Characters;
    std::vector<std::size_t> Offsets;
};
DecodedText DecodeText(std::string_view utf8);

std::string ToUtf8(std::u32string_view text);

} // namespace reading
