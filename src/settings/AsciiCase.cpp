// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AsciiCase.h"

#include <algorithm>

namespace {

char16_t FoldAsciiCase(QChar c)
{
    const char16_t unit = c.unicode();
    // Only A-Z move, by 32: 'A' (65) becomes 'a' (97), while 'Ä' stays as it is.
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

} // namespace

bool EqualIgnoringAsciiCase(QStringView first, QStringView second)
{
    // With both ends given, texts of different lengths compare unequal instead of being read past
    // the end.
    return std::equal(first.cbegin(), first.cend(), second.cbegin(), second.cend(),
                      [](QChar a, QChar b) { return FoldAsciiCase(a) == FoldAsciiCase(b); });
}
