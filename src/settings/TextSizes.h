// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The sizes, in points, that the card's text steps through; the TextSize
// setting holds one of them, or 0 for the size of the window's template.
inline constexpr std::array<int, 17> TextSizes{8,  9,  10, 11, 12, 14, 16, 18, 20,
                                               24, 28, 32, 36, 40, 48, 60, 72};
inline constexpr int MaxTextSize = TextSizes.back();

// The next size up or down from the size in force (current, in points); the
// size itself at either end of the steps.
int LargerTextSize(int current);
int SmallerTextSize(int current);
