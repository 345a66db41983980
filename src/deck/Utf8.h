// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace deck {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// A byte that continues a UTF-8 sequence (10xxxxxx).
constexpr bool IsUtf8Continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at bytes[at]: 1 to 4, or 0 when
// the bytes there are no well-formed sequence (a stray continuation byte, an
// overlong form, a surrogate, a code point past U+10FFFF, or a sequence that
// the end of bytes cuts short). Only what Unicode allows counts as well formed.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at);

// True when bytes[at] to the end of bytes is the well-formed beginning of a
// sequence that the end cuts short.
bool IsCutUtf8Sequence(std::string_view bytes, std::size_t at);

// The code point of a well-formed sequence of the given length at bytes[at].
char32_t DecodeUtf8(std::string_view bytes, std::size_t at, std::size_t length);

void AppendUtf8(std::string &out, char32_t codePoint);

} // namespace deck
