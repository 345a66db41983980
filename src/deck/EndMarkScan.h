// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace deck {

// Looks for the byte 0x1A that ends a deck among its first bytes, a piece at
// a time, through a handle of its own, so that the reader's position and
// buffer stay as they are. A deck resumed far into it is shown at once; the
// bytes in front of the resumed item are checked afterwards, while the
// window stays responsive.
class EndMarkScan
{
public:
    // Bytes read at once, whatever a call of Continue asks for.
    static constexpr std::size_t PieceSize = 64 * 1024;

    EndMarkScan() = default;
    EndMarkScan(const EndMarkScan &) = delete;
    EndMarkScan &operator=(const EndMarkScan &) = delete;

    // Scans the bytes [0, limit) of the file from now on. Nothing is left to
    // scan when limit <= 0 or the file cannot be opened.
    void Start(const std::filesystem::path &path, std::int64_t limit);
    void Stop();
    bool Running() const { return m_file.IsOpen(); }

    // Reads at least one piece and about `bytes` more of the front; the offset
    // of the first 0x1A among them, or -1 where there is none. The scan stops
    // when it finds one, reaches the limit or meets the end of the file (also
    // a read error, as for the reader).
    std::int64_t Continue(std::size_t bytes);

private:
    RegularFile m_file;
    std::unique_ptr<char[]> m_piece;
    std::int64_t m_at = 0;
    std::int64_t m_limit = 0;
};

} // namespace deck
