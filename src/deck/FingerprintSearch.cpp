// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/FingerprintSearch.h"

namespace deck {

bool FingerprintSearch::Begin(const std::filesystem::path &path,
                              const std::vector<ItemFingerprint> &wanted)
{
    Clear();
    for (const ItemFingerprint &line : wanted)
        m_wanted.emplace(line, std::nullopt);
    m_left = m_wanted.size();
    const ReadResult &first = m_reader.Open(path, false, 0);
    if (!m_reader.IsOpen()) {
        m_wanted.clear();
        return false;
    }
    m_started = true;
    Look(first);
    if (!first.HasItem() || m_left == 0) {
        m_reader.Close();
        m_complete = true;
    }
    return true;
}

void FingerprintSearch::Look(const ReadResult &read)
{
    if (!read.HasItem())
        return;
    const auto found = m_wanted.find(LineFingerprintOf(read.Text));
    if (found != m_wanted.end() && !found->second) {
        found->second = m_reader.CurrentItemOffset();
        --m_left;
    }
}

bool FingerprintSearch::Continue(std::size_t bytes)
{
    if (m_complete || !m_started)
        return m_complete;
    std::size_t read = 0;
    while (read < bytes && m_left > 0) {
        const DeckReader::Offset before = m_reader.Tell();
        const ReadResult *next = &m_reader.Next();
        if (next->Reloaded) {
            // The deck changed on disk: what was found may have moved.
            for (auto &[line, offset] : m_wanted)
                offset.reset();
            m_left = m_wanted.size();
            next = &m_reader.First();
        } else if (next->Wrapped) {
            break; // every item has been looked at
        }
        if (!next->HasItem()) {
            // A deck that can no longer be read was not looked through.
            m_failed = next->Outcome != ReadOutcome::EmptyDeck;
            break;
        }
        Look(*next);
        read += static_cast<std::size_t>(std::max(m_reader.Tell() - before, 1));
    }
    if (read < bytes || m_left == 0) {
        m_reader.Close();
        m_complete = true;
    }
    return m_complete;
}

void FingerprintSearch::Clear()
{
    m_reader.Close();
    m_wanted.clear();
    m_left = 0;
    m_started = false;
    m_complete = false;
    m_failed = false;
}

std::optional<DeckReader::Offset> FingerprintSearch::OffsetOf(const ItemFingerprint &line) const
{
    const auto found = m_wanted.find(line);
    return found == m_wanted.end() ? std::nullopt : found->second;
}

} // namespace deck
