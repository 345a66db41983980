// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TsvText.h"

#include "deck/ShiftJis.h"
#include "deck/ShiftJisTables.h"
#include "deck/Utf8.h"

#include <cctype>

namespace exchange {

namespace {

// Walks the bytes one sequence at a time and gives up at the first that deck::Utf8SequenceLength
// measures as 0. Empty and pure ASCII input count as UTF-8, so such files are never converted.
bool IsUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = deck::Utf8SequenceLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// A column without quotes at both ends is returned unchanged, doubled quotes included. The size
// check keeps a lone quote from serving as both ends.
std::string Unquoted(std::string_view column)
{
    if (column.size() < 2 || column.front() != '"' || column.back() != '"')
        return std::string(column);
    std::string text;
    const std::string_view inner = column.substr(1, column.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        text += inner[i];
        // The first quote of a pair is already appended, so only the second is skipped: "a""b" in
        // the file becomes a"b.
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"')
            ++i;
    }
    return text;
}

// Only text is folded, so lower must already be in lower case.
bool EqualsNoCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i])
            return false;
    }
    return true;
}

} // namespace

std::string Utf8FromShiftJis(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3 / 2);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    while (in != end) {
        const unsigned char byte = *in++;
        const std::uint8_t row = shiftjis::LeadByteRows[byte];
        if (byte < 0x80 || row == shiftjis::NoRow) {
            deck::AppendUtf8(text, shiftjis::SingleByteCharacters[byte]);
        } else if (in == end) {
            // A lead byte that ends the input has no partner and is dropped.
            break;
        } else if (deck::IsTrailByte(*in)) {
            deck::AppendUtf8(text, shiftjis::PairCharacters[row][shiftjis::TrailColumn(*in++)]);
        } else {
            // The following byte is not consumed here; the next pass reads it as a character of
            // its own.
            deck::AppendUtf8(text, shiftjis::LeadByteWithoutTrail);
        }
    }
    return text;
}

TsvText ReadTsv(std::string_view bytes)
{
    TsvText tsv;
    // Declared outside the branch because bytes views it until the loop ends.
    std::string converted;
    if (bytes.starts_with(deck::Utf8ByteOrderMark)) {
        bytes.remove_prefix(deck::Utf8ByteOrderMark.size());
    } else if (!IsUtf8(bytes)) {
        converted = Utf8FromShiftJis(bytes);
        bytes = converted;
        tsv.ShiftJis = true;
    }
    int lineNumber = 0;
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        // Counted before anything is skipped, so a row after one '#' line and one empty line is
        // number 3.
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        const std::string_view front = line.substr(0, tab);
        std::string_view back;
        if (tab != std::string_view::npos) {
            back = line.substr(tab + 1);
            back = back.substr(0, back.find('\t'));
        }
        // Compared before the quotes are removed, so a quoted "front" is an ordinary row. Skipped
        // lines leave first set, so a header below '#' lines is still recognised.
        const bool header = first && EqualsNoCase(front, "front") && EqualsNoCase(back, "back");
        first = false;
        if (header)
            continue;
        tsv.Rows.push_back({Unquoted(front), Unquoted(back), lineNumber});
    }
    return tsv;
}

std::string Utf8FromShiftJis(std::uint16_t character)
{
    // The high byte goes first, as in a file: 0x82A0 becomes the bytes 82 A0.
    const char bytes[] = {static_cast<char>(character >> 8), static_cast<char>(character & 0xFF)};
    return Utf8FromShiftJis(std::string_view(bytes, 2));
}

} // namespace exchange
