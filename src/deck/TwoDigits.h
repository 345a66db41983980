// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace deck {

// Appends value (0 to 99) as two decimal digits, as %02d would in any locale.
inline void AppendTwoDigits(std::string &text, int value)
{
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

} // namespace deck
