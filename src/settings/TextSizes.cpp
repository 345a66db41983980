// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TextSizes.h"

#include <algorithm>

// Steps text sizes by binary search over the ascending table, so 13 moves to 14 or 12.
int LargerTextSize(int current)
{
    const auto *larger = std::upper_bound(TextSizes.begin(), TextSizes.end(), current);
    return larger == TextSizes.end() ? std::max(current, MaxTextSize) : *larger;
}

int SmallerTextSize(int current)
{
    const auto *notSmaller = std::lower_bound(TextSizes.begin(), TextSizes.end(), current);
    // Below the table the size stays as it is: 6 gives 6.
    return notSmaller == TextSizes.begin() ? std::min(current, TextSizes.front())
                                           : *(notSmaller - 1);
}
