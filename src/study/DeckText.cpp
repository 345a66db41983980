// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/DeckText.h"

#include "deck/ShiftJis.h"
#include "deck/Utf8.h"
#include "study/ShiftJisText.h"

namespace {

// Decodes the bytes of a deck line into a QString by the line's encoding. DeckText sends
// well-formed lines straight to a decoder; undecodable ones go through a helper that walks the
// bytes, decodes each sound run in one go and puts U+FFFD for each byte that fits nowhere.
QString ShiftJisWithReplacements(std::string_view bytes)
{
    QString text;
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    while (i < bytes.size()) {
        if (deck::IsSingleByteCharacter(byte(i))) {
            ++i;
        } else if (deck::IsLeadByte(byte(i)) && i + 1 < bytes.size() &&
                   deck::IsTrailByte(byte(i + 1))) {
            i += 2;
        } else {
            text += FromShiftJis(bytes.substr(runStart, i - runStart));
            text += QChar::ReplacementCharacter;
            // Only the one bad byte is skipped, so the next may still begin a character. With "A"
            // and a lone lead byte at the end, "A" is decoded, one U+FFFD follows and the last run
            // is empty.
            runStart = ++i;
        }
    }
    text += FromShiftJis(bytes.substr(runStart));
    return text;
}

QString Utf8WithReplacements(std::string_view bytes)
{
    QString text;
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto appendRun = [&text, bytes, &runStart](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(end - runStart));
    };
    while (i < bytes.size()) {
        // Zero means that no well-formed sequence starts here. For E3 81 41, both E3 and 81 become
        // U+FFFD and "A" is kept.
        const std::size_t length = deck::Utf8SequenceLength(bytes, i);
        if (length > 0) {
            i += length;
        } else {
            appendRun(i);
            text += QChar::ReplacementCharacter;
            runStart = ++i;
        }
    }
    appendRun(i);
    return text;
}

} // namespace

QString DeckText(std::string_view bytes, deck::LineEncoding encoding)
{
    switch (encoding) {
    case deck::LineEncoding::Utf8:
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    case deck::LineEncoding::UndecodableUtf8:
        return Utf8WithReplacements(bytes);
    case deck::LineEncoding::UndecodableShiftJis:
        return ShiftJisWithReplacements(bytes);
    case deck::LineEncoding::Ascii:
    case deck::LineEncoding::ShiftJis:
        break;
    }
    return FromShiftJis(bytes);
}
