// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/ReviewSignal.h"

namespace review {

void ReviewSignal::Show()
{
    uncovered_ = false;
    marked_ = false;
}

std::optional<Rating> ReviewSignal::Leave()
{
    // Both flags are read before Show() clears them; a second Leave() in a row then finds nothing
    // uncovered and returns none.
    const bool reviewed = uncovered_;
    const bool marked = marked_;
    Show();
    if (!reviewed)
        return std::nullopt;
    return marked ? Rating::Again : Rating::Good;
}

} // namespace review
