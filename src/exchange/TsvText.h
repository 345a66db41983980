// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// One row of a tab-separated file: its first column and its second, as
// UTF-8 text, and its line number (from 1) for the summary.
struct TsvRow
{
    std::string Front;
    std::string Back;
    int LineNumber = 0;
};

struct TsvText
{
    std::vector<TsvRow> Rows;
    bool ShiftJis = false; // the file was no UTF-8 and read as code page 932
};

// Reads "front<TAB>back" lines, in UTF-8 (with or without a byte-order mark)
// or, when the file is no well-formed UTF-8, in Shift-JIS (code page 932).
// Skipped: empty lines, lines beginning with '#' (the headers the other
// program writes, "#separator:tab"), and a first row "front<TAB>back" (in
// any case). A column in double quotes loses them, and "" in it reads as ".
// Columns after the second are ignored; a row without a tab has no back.
TsvText ReadTsv(std::string_view bytes);

// Code page 932 text as UTF-8.
std::string Utf8FromShiftJis(std::string_view bytes);
// One double-byte code page 932 character, its lead byte high, as UTF-8.
std::string Utf8FromShiftJis(std::uint16_t character);

} // namespace exchange
