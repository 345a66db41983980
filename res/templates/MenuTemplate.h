// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace res {

// A pop-up menu as data. Each item is a command id, or 0 for a separator;
// an item's text is the string-table entry of the same number.
struct MenuTemplate
{
    static constexpr int Separator = 0;

    int id = 0;
    std::vector<int> items;
};

} // namespace res
