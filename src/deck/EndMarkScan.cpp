// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/EndMarkScan.h"

#include <algorithm>
#include <cstring>

namespace deck {

void EndMarkScan::Start(const std::filesystem::path &path, std::int64_t limit)
{
    Stop();
    if (limit <= 0 || !m_file.Open(path)) {
        return;
    }
    if (!m_piece) {
        m_piece = std::make_unique<char[]>(PieceSize);
    }
    m_at = 0;
    m_limit = limit;
}

void EndMarkScan::Stop()
{
    m_file.Close();
    m_at = 0;
    m_limit = 0;
}

std::int64_t EndMarkScan::Continue(std::size_t bytes)
{
    std::int64_t scanned = 0;
    do {
        if (!Running()) {
            return -1;
        }
        const std::int64_t want = std::min<std::int64_t>(PieceSize, m_limit - m_at);
        const std::int64_t got = m_file.Read(m_piece.get(), want);
        const void *mark =
            got > 0 ? std::memchr(m_piece.get(), 0x1A, static_cast<std::size_t>(got)) : nullptr;
        if (mark != nullptr) {
            const std::int64_t found = m_at + (static_cast<const char *>(mark) - m_piece.get());
            Stop();
            return found;
        }
        m_at += std::max<std::int64_t>(got, 0);
        scanned += std::max<std::int64_t>(got, 0);
        if (got < want || m_at >= m_limit) {
            Stop();
        }
    } while (scanned < static_cast<std::int64_t>(bytes));
    return -1;
}

} // namespace deck
