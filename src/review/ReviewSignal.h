// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/FsrsScheduler.h"

#include <optional>

namespace review {

// Tells from what the learner does with the item on show whether they
// reviewed it, and how it went. The learner keeps studying as ever: an item
// whose hidden words they uncovered by hand is reviewed once they move on;
// marking it for the check file (before or after uncovering) says they did
// not know it (Again), moving on without marking says they did (Good). An
// item they step over without uncovering it is no review.
class ReviewSignal
{
public:
    // Another item is on show; nothing is known of it yet.
    void Show();
    // The learner uncovered all of the item's hidden words by hand.
    void Uncovered() { uncovered_ = true; }
    // The learner marked the item for the check file.
    void Marked() { marked_ = true; }
    // The learner leaves the item on show: the review it was, if it was one.
    // The item then counts no more, however often this is asked.
    std::optional<Rating> Leave();

private:
    bool uncovered_ = false;
    bool marked_ = false;
};

} // namespace review
