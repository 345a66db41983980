// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/CheckFileName.h"

#include "deck/TwoDigits.h"

namespace deck {

namespace {

// Joins a two-letter prefix, six date digits and a four-character extension, so both public name
// builders yield matching names for one day.
std::string DatedName(std::string_view prefix, const std::tm &localTime, int extension)
{
    // %y%m%d by hand: the name is always twelve characters, in any locale.
    std::string name(prefix);
    // tm_year counts from 1900: 126 gives 2026, then 26; the century is lost.
    AppendTwoDigits(name, (localTime.tm_year + 1900) % 100);
    // tm_mon starts at 0, so May (4) becomes 05.
    AppendTwoDigits(name, localTime.tm_mon + 1);
    AppendTwoDigits(name, localTime.tm_mday);
    name += extension == 0 ? ".TXT" : ".HPS";
    return name;
}

// Leaves bytes outside a-z unchanged, whatever the locale.
char FoldAsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string CheckFileName(const std::tm &localTime, int extension)
{
    return DatedName("CK", localTime, extension);
}

std::string StrippedFileName(const std::tm &localTime, int extension)
{
    return DatedName("TX", localTime, extension);
}

bool IsCheckFileName(std::string_view fileName)
{
    // The size test comes first so that shorter names are never indexed.
    return fileName.size() >= 2 && FoldAsciiUpper(fileName[0]) == 'C' &&
           FoldAsciiUpper(fileName[1]) == 'K';
}

} // namespace deck
