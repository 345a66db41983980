// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/ShiftJisText.h"

#include "deck/ShiftJis.h"
#include "deck/ShiftJisTables.h"

QString FromShiftJis(std::string_view bytes)
{
    // Code page 932 (windows-31j): the NEC and IBM extensions (①, ㈱) too.
    // Every byte gives at most one UTF-16 unit, so the text never grows.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    while (in != end) {
        const unsigned char byte = *in++;
        if (byte < 0x80) {
            *out++ = shiftjis::SingleByteCharacters[byte];
            continue;
        }
        const std::uint8_t row = shiftjis::LeadByteRows[byte];
        if (row == shiftjis::NoRow) {
            *out++ = shiftjis::SingleByteCharacters[byte];
        } else if (in == end) {
            break; // a lead byte that ends the text reads as nothing
        } else if (deck::IsTrailByte(*in)) {
            *out++ = shiftjis::PairCharacters[row][shiftjis::TrailColumn(*in++)];
        } else {
            *out++ = shiftjis::LeadByteWithoutTrail; // the next byte reads on its own
        }
    }
    text.truncate(out - begin);
    return text;
}
