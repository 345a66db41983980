// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ItemOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>
#include <vector>

namespace {

using deck::ItemOrder;
using deck::ShuffledPass;

// Lists a pass by asking ItemAt for each place from 0 to Count() - 1, so two passes can be
// compared as plain vectors.
std::vector<std::size_t> OrderOf(const ShuffledPass &pass)
{
    std::vector<std::size_t> items;
    for (std::size_t place = 0; place < pass.Count(); ++place)
        items.push_back(pass.ItemAt(place));
    return items;
}

// The numbers 0 to count - 1 in file order. This is both what a sorted pass must equal and what a
// shuffled one must not.
std::vector<std::size_t> EveryItem(std::size_t count)
{
    std::vector<std::size_t> items(count);
    std::iota(items.begin(), items.end(), std::size_t{0});
    return items;
}

class ShuffledPassOf : public ::testing::TestWithParam<std::tuple<std::size_t, std::uint32_t>>
{};

TEST_P(ShuffledPassOf, VisitsEveryItemExactlyOnce)
{
    const auto [count, seed] = GetParam();
    std::vector<std::size_t> order = OrderOf(ShuffledPass(seed, count));
    // Once sorted, a repeated, missing or out-of-range item would each make the list differ from 0
    // to count - 1.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, EveryItem(count));
}

TEST_P(ShuffledPassOf, PlaceOfFindsEveryItemsPlace)
{
    const auto [count, seed] = GetParam();
    // PlaceOf must undo ItemAt at every place. The assertion stops at the first wrong one, so a
    // broken pass of 40000 does not print thousands of failures.
    const ShuffledPass pass(seed, count);
    for (std::size_t place = 0; place < count; ++place)
        ASSERT_EQ(pass.PlaceOf(pass.ItemAt(place)), place) << "place " << place;
}

// Eight counts with three seeds each, 24 cases. They include a single item, seed 0, and counts at
// and just above a power of two (64 and 65).
INSTANTIATE_TEST_SUITE_P(Counts, ShuffledPassOf,
                         ::testing::Combine(::testing::Values(1, 2, 3, 5, 64, 65, 1000, 40000),
                                            ::testing::Values(0U, 1U, 0xDEADBEEFU)));

TEST(ShuffledPass, SeedsGiveDifferentOrdersThatAreNotTheFileOrder)
{
    // Large enough that a chance repeat of an order is out of the question; two items would have
    // only two orders to share among 20 seeds.
    const std::size_t count = 50;
    std::set<std::vector<std::size_t>> orders;
    std::uint32_t seed = 7;
    for (int pass = 0; pass < 20; ++pass) {
        const std::vector<std::size_t> order = OrderOf(ShuffledPass(seed, count));
        EXPECT_NE(order, EveryItem(count)) << "seed " << seed;
        orders.insert(order);
        // Each seed comes from the one before, so this tests the chain of passes and not just
        // unrelated seeds.
        seed = ShuffledPass::NextSeed(seed);
    }
    // The set keeps equal orders once, so 20 entries mean that no two passes were alike.
    EXPECT_EQ(orders.size(), 20U);
}

TEST(ShuffledPass, TheSameSeedGivesTheSameOrder)
{
    EXPECT_EQ(OrderOf(ShuffledPass(42, 300)), OrderOf(ShuffledPass(42, 300)));
}

// Follows Next through `passes` passes: the items of each pass.
std::vector<std::vector<std::size_t>> Passes(ItemOrder &order, int passes)
{
    // Begins with one empty pass because the first Next after BeginBefore does not report a new
    // pass.
    std::vector<std::vector<std::size_t>> seen(1);
    for (;;) {
        const ItemOrder::Step step = order.Next();
        if (step.newPass) {
            // The end of a pass shows only in the step after it, so one step too many is taken and
            // dropped. Three passes of 9 items take 28 calls, and order is left on the first item
            // of the fourth.
            if (static_cast<int>(seen.size()) == passes)
                break;
            seen.emplace_back();
        }
        seen.back().push_back(step.item);
    }
    return seen;
}

TEST(ItemOrder, EachPassShowsEveryItemOnceInANewOrder)
{
    ItemOrder order;
    order.BeginBefore(9, 1234);
    const auto passes = Passes(order, 3);
    ASSERT_EQ(passes.size(), 3U);
    for (const auto &pass : passes) {
        std::vector<std::size_t> sorted = pass;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, EveryItem(9));
    }
    // Only neighbouring passes are compared, since those are the ones shown one after the other.
    EXPECT_NE(passes[0], passes[1]);
    EXPECT_NE(passes[1], passes[2]);
}

TEST(ItemOrder, PreviousGoesBackAlongTheOrderTaken)
{
    ItemOrder order;
    order.BeginBefore(20, 99);
    EXPECT_FALSE(order.CanGoBack());
    EXPECT_EQ(order.Previous(), std::nullopt); // nothing taken yet
    std::vector<std::size_t> taken;
    for (int i = 0; i < 6; ++i)
        taken.push_back(order.Next().item);
    EXPECT_TRUE(order.CanGoBack());
    // Six items were taken and the order stands on taken[5], so the first step back gives taken[4]
    // and the fifth gives taken[0].
    for (int i = 4; i >= 0; --i)
        EXPECT_EQ(order.Previous(), std::optional<std::size_t>(taken[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(order.CanGoBack());
    EXPECT_EQ(order.Previous(), std::nullopt);
    // And forward again along the same order.
    EXPECT_EQ(order.Next().item, taken[1]);
    // First still names the item that began the pass, although the order now stands on taken[1].
    EXPECT_EQ(order.First(), taken[0]);
}

TEST(ItemOrder, ANewPassCannotGoBackIntoTheOneBefore)
{
    ItemOrder order;
    order.BeginBefore(3, 5);
    // BeginBefore stands ahead of the first item, so three steps use up the three items and the
    // fourth opens the next pass.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(order.Next().newPass);
    const ItemOrder::Step step = order.Next();
    EXPECT_TRUE(step.newPass);
    EXPECT_EQ(order.Place(), 0U);
    EXPECT_FALSE(order.CanGoBack());
}

TEST(ItemOrder, AResumedPassGoesOnWhereItWasLeft)
{
    ItemOrder before;
    before.BeginBefore(30, 2024);
    std::vector<std::size_t> taken;
    for (int i = 0; i < 30; ++i)
        taken.push_back(before.Next().item);

    // Stopped after the 12th item: the seed and the place are kept.
    ItemOrder resumed;
    // Places count from 0, so the 12th item is at place 11. BeginAt stands on that item, and
    // Current gives it without a call to Next.
    resumed.BeginAt(30, 2024, 11);
    EXPECT_EQ(resumed.Current(), taken[11]);
    for (std::size_t i = 12; i < 30; ++i)
        EXPECT_EQ(resumed.Next().item, taken[i]);
    EXPECT_TRUE(resumed.Next().newPass);

    // A second order is needed because resumed has already gone on into the next pass, where the
    // earlier items cannot be reached.
    ItemOrder back;
    back.BeginAt(30, 2024, 11);
    EXPECT_EQ(back.Previous(), std::optional<std::size_t>(taken[10]));
}

// A pass begun with an item on show holds it as its first, and every other
// item once after it; the next pass is a new order.
TEST(ItemOrder, APassBegunWithAnItemHoldsEveryItemOnceCountingThatOne)
{
    // Every item takes its turn as the first, so it is tried from every place it can have in the
    // shuffled order.
    for (std::size_t shown = 0; shown < 20; ++shown) {
        ItemOrder order;
        order.BeginWith(20, 4321, shown);
        EXPECT_EQ(order.Current(), shown);
        EXPECT_FALSE(order.CanGoBack());
        // Next does not give the shown item again in this pass, so it is put in by hand and 19
        // steps supply the rest.
        std::vector<std::size_t> pass{shown};
        for (int i = 1; i < 20; ++i) {
            const ItemOrder::Step step = order.Next();
            EXPECT_FALSE(step.newPass);
            pass.push_back(step.item);
        }
        std::sort(pass.begin(), pass.end());
        EXPECT_EQ(pass, EveryItem(20)) << "begun with " << shown;
        EXPECT_TRUE(order.Next().newPass);
        // The shifted start belongs to the pass begun with an item; the following one starts at
        // place 0 again.
        EXPECT_EQ(order.Start(), 0U);
    }
}

TEST(ItemOrder, APassBegunWithAnItemResumesFromItsStartAndPlace)
{
    ItemOrder before;
    before.BeginWith(30, 77, 12);
    std::vector<std::size_t> taken{before.Current()};
    for (int i = 1; i < 30; ++i)
        taken.push_back(before.Next().item);

    ItemOrder resumed;
    before.BeginWith(30, 77, 12);
    // The seed and the place are not enough here: the place counts from the pass's start, so place
    // 9 is the tenth item shown, and Start() has to be kept as well.
    resumed.BeginAt(30, 77, 9, before.Start());
    EXPECT_EQ(resumed.Current(), taken[9]);
    for (std::size_t i = 10; i < 30; ++i)
        EXPECT_EQ(resumed.Next().item, taken[i]);
    EXPECT_TRUE(resumed.Next().newPass);
    // The next pass is the plain shuffle of the following seed, read from place 0, with nothing
    // left of the old start.
    EXPECT_EQ(resumed.First(), ShuffledPass(ShuffledPass::NextSeed(77), 30).ItemAt(0));
}

TEST(ItemOrder, ADeckOfOneItemShowsItEveryTime)
{
    ItemOrder order;
    order.BeginBefore(1, 77);
    EXPECT_EQ(order.Next().item, 0U);
    for (int i = 0; i < 3; ++i) {
        // With one item each step ends a pass, so every Next after the first reports a new one and
        // there is never anything to go back to.
        const ItemOrder::Step step = order.Next();
        EXPECT_EQ(step.item, 0U);
        EXPECT_TRUE(step.newPass);
        EXPECT_FALSE(order.CanGoBack());
    }
}

} // namespace
