// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace deck {

// A pass through count items in a random order that a seed fixes: the
// place in the pass gives the item, and no table is kept. The order is a
// keyed bijection of the items, so every item comes exactly once a pass.
class ShuffledPass
{
public:
    ShuffledPass(std::uint32_t seed, std::size_t count);

    std::uint32_t Seed() const { return m_seed; }
    std::size_t Count() const { return m_count; }
    // The 0-based item at place (0 <= place < Count()).
    std::size_t ItemAt(std::size_t place) const;
    // The place of item (0 <= item < Count()): ItemAt(PlaceOf(item)) == item.
    std::size_t PlaceOf(std::size_t item) const;

    // The seed of the pass that follows the one of seed.
    static std::uint32_t NextSeed(std::uint32_t seed);

private:
    std::uint64_t Scramble(std::uint64_t value) const;
    std::uint64_t Unscramble(std::uint64_t value) const;

    std::uint32_t m_seed;
    std::size_t m_count;
    std::uint64_t m_mask = 0;
    unsigned m_halfBits = 1;
    std::uint64_t m_keys[4]{};
};

// Where the learner stands in random order: the pass (its seed and the
// place of the seed's order it starts at) and the place in it. A pass runs
// from its start through the seed's order, round from its end to its
// beginning, and so holds every item once. Next goes on along the pass and,
// after its last item, begins the next pass with a new order from its first
// place; Previous goes back along the pass.
class ItemOrder
{
public:
    // A pass through count items that has not begun: the next Next shows
    // its first item.
    void BeginBefore(std::size_t count, std::uint32_t seed);
    // A pass through count items standing at place (which must be less
    // than count), the pass starting at place start of the seed's order.
    void BeginAt(std::size_t count, std::uint32_t seed, std::size_t place, std::size_t start = 0);
    // A pass through count items whose first place holds item (an item
    // already on show), standing there.
    void BeginWith(std::size_t count, std::uint32_t seed, std::size_t item);
    void Reset() { m_pass.reset(); }

    bool Active() const { return m_pass.has_value(); }
    // True when the place is in the pass (not before its first item).
    bool Started() const { return m_place.has_value(); }

    struct Step
    {
        std::size_t item = 0;
        bool newPass = false; // the step began a new pass
    };
    // The next item; begins a new pass after the last. Requires Active().
    Step Next();
    // The item before in this pass; none at its first place.
    std::optional<std::size_t> Previous();
    // The first item of this pass.
    std::size_t First();
    bool CanGoBack() const { return m_place.has_value() && *m_place > 0; }

    std::uint32_t Seed() const { return m_pass ? m_pass->Seed() : 0; }
    std::size_t Start() const { return m_start; }
    std::size_t Place() const { return m_place.value_or(0); }
    std::size_t Count() const { return m_pass ? m_pass->Count() : 0; }
    // The item at the place; requires Started().
    std::size_t Current() const { return m_pass->ItemAt((m_start + *m_place) % m_pass->Count()); }

private:
    std::optional<ShuffledPass> m_pass;
    std::size_t m_start = 0;
    std::optional<std::size_t> m_place;
};

} // namespace deck
