// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/EndMarkScan.h"

#include <algorithm>
#include <cstring>

namespace deck {

// Searches the first limit_ bytes of a file for 0x1A, with at_ counting the bytes already done.
// The open handle is itself the running state, so Stop ends a scan by closing it.
void EndMarkScan::Start(const std::filesystem::path &path, std::int64_t limit)
{
    Stop();
    if (limit <= 0 || !file_.Open(path)) {
        return;
    }
    if (!piece_) {
        piece_ = std::make_unique<char[]>(PieceSize);
    }
    at_ = 0;
    limit_ = limit;
}

void EndMarkScan::Stop()
{
    file_.Close();
    at_ = 0;
    limit_ = 0;
}

std::int64_t EndMarkScan::Continue(std::size_t bytes)
{
    std::int64_t scanned = 0;
    do {
        if (!Running()) {
            return -1;
        }
        // Never reads past the limit: with a limit of 100000, the second piece is 34464 bytes.
        const std::int64_t want = std::min<std::int64_t>(PieceSize, limit_ - at_);
        const std::int64_t got = file_.Read(piece_.get(), want);
        const void *mark =
            got > 0 ? std::memchr(piece_.get(), 0x1A, static_cast<std::size_t>(got)) : nullptr;
        if (mark != nullptr) {
            // Worked out before Stop sets at_ back to 0.
            const std::int64_t found = at_ + (static_cast<const char *>(mark) - piece_.get());
            Stop();
            return found;
        }
        at_ += std::max<std::int64_t>(got, 0);
        scanned += std::max<std::int64_t>(got, 0);
        // A short read means the end of the file or an error.
        if (got < want || at_ >= limit_) {
            Stop();
        }
    } while (scanned < static_cast<std::int64_t>(bytes));
    return -1;
}

} // namespace deck
