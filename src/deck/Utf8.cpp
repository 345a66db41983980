// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/Utf8.h"

#include <algorithm>

namespace deck {

namespace {

// What a lead byte asks of the bytes behind it: how many there are in all,
// and the range of the second one, which rules out overlong forms,
// surrogates and code points past U+10FFFF.
struct SequenceShape
{
    std::size_t length = 0; // 0: not a lead byte
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

SequenceShape ShapeOf(unsigned char lead)
{
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

// How many bytes from at on, up to the sequence's length, fit its shape.
std::size_t FittingBytes(std::string_view bytes, std::size_t at, const SequenceShape &shape)
{
    const std::size_t end = std::min(bytes.size(), at + shape.length);
    std::size_t i = at + 1;
    if (i < end) {
        const auto second = static_cast<unsigned char>(bytes[i]);
        if (second < shape.low || second > shape.high) {
            return 1;
        }
        ++i;
    }
    while (i < end && IsUtf8Continuation(static_cast<unsigned char>(bytes[i]))) {
        ++i;
    }
    return i - at;
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at)
{
    const SequenceShape shape = ShapeOf(static_cast<unsigned char>(bytes[at]));
    if (shape.length == 0) {
        return 0;
    }
    return FittingBytes(bytes, at, shape) == shape.length ? shape.length : 0;
}

bool IsCutUtf8Sequence(std::string_view bytes, std::size_t at)
{
    const SequenceShape shape = ShapeOf(static_cast<unsigned char>(bytes[at]));
    const std::size_t left = bytes.size() - at;
    return shape.length > left && FittingBytes(bytes, at, shape) == left;
}

char32_t DecodeUtf8(std::string_view bytes, std::size_t at, std::size_t length)
{
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (length == 1) {
        return byte(at);
    }
    // The lead keeps 7 - length bits, every continuation byte 6.
    char32_t c = byte(at) & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        c = c << 6 | (byte(at + i) & 0x3Fu);
    }
    return c;
}

void AppendUtf8(std::string &out, char32_t c)
{
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

} // namespace deck
