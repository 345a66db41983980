// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/Kana.h"

#include "deck/Utf8.h"

namespace reading {

// Sorts characters by code point, folds katakana into hiragana, and converts UTF-8 to code points
// and back through the deck helpers. The classes overlap: ー counts as both hiragana and katakana,
// while ヵ and ヶ count as kanji but are still folded by ToHiragana.
bool IsKanji(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF)    // unified ideographs
           || (c >= 0x3400 && c <= 0x4DBF) // extension A
           || (c >= 0xF900 && c <= 0xFAFF) // compatibility ideographs
           || (c >= 0x20000 && c <= 0x3FFFF) || c == U'々' || c == U'〆' || c == U'〇' ||
           c == U'ヶ' || c == U'ヵ';
}

bool IsHiragana(char32_t c)
{
    return (c >= 0x3041 && c <= 0x3096) || c == U'ゝ' || c == U'ゞ' || c == U'ー';
}

bool IsKatakana(char32_t c)
{
    // ヵ and ヶ are kanji here: they are read as the counters they stand for.
    return ((c >= 0x30A1 && c <= 0x30FA) && c != U'ヵ' && c != U'ヶ') || c == U'ヽ' || c == U'ヾ' ||
           c == U'ー';
}

char32_t ToHiragana(char32_t c)
{
    // The two syllabaries lie 0x60 apart: カ U+30AB becomes か U+304B. The range ends at U+30F6
    // because ヷ to ヺ have no hiragana at that distance.
    if ((c >= 0x30A1 && c <= 0x30F6) || c == U'ヽ' || c == U'ヾ')
        return c - 0x60;
    return c;
}

std::u32string ToHiragana(std::u32string_view text)
{
    std::u32string hiragana(text);
    for (char32_t &c : hiragana)
        c = ToHiragana(c);
    return hiragana;
}

DecodedText DecodeText(std::string_view utf8)
{
    DecodedText decoded;
    decoded.Characters.reserve(utf8.size());
    decoded.Offsets.reserve(utf8.size() + 1);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = deck::Utf8SequenceLength(utf8, i);
        decoded.Offsets.push_back(i);
        // Length 0 marks a malformed sequence; stepping one byte keeps the loop moving and lets
        // decoding resume at the next byte.
        if (length == 0) {
            decoded.Characters.push_back(0xFFFD);
            ++i;
        } else {
            decoded.Characters.push_back(deck::DecodeUtf8(utf8, i, length));
            i += length;
        }
    }
    // With this entry character i ends at Offsets[i + 1], the last one too: "Aあ" gives 0, 1, 4.
    decoded.Offsets.push_back(utf8.size());
    return decoded;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string utf8;
    utf8.reserve(text.size() * 3);
    for (const char32_t c : text)
        deck::AppendUtf8(utf8, c);
    return utf8;
}

} // namespace reading
