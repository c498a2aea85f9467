/*
 * Tests the state of the cat's room without starting the game: reading it from its flag, writing
 * it back, the progress of the bar and the draw of new items. A drawn item should be neither on a
 * point nor among the last four drawn, and DrawItem records each result in the recent list itself.
 * Seeded random streams make every run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/Random.h"
#include "story/cat/CatCareState.h"
#include "tests/support/LoggedErrors.h"

namespace {

using Items = std::array<std::optional<int>, CatCareState::kPointsCount>;

TEST(CatCareStateTest, ReadsWhatItCanAndLeavesTheRestToBeDrawn) {
    struct Case {
        std::string_view flag;
        Items items;
        std::vector<int> recent;
        int purchases;
    };
    // Each part is read on its own, so a bad one does not spoil the others: "1_x|2|5" keeps item
    // 1, the recent 2 and the five purchases. Counts that are negative or not numbers become 0.
    const std::vector<Case> cases = {
        {"1_2_3|5_1_2_3|4", {1, 2, 3}, {5, 1, 2, 3}, 4},
        {"4_0_6||0", {4, 0, 6}, {}, 0},
        // An item that no template has is a point without an item.
        {"7_2_-1|3|2", {std::nullopt, 2, std::nullopt}, {3}, 2},
        {"1_x|2|5", {1, std::nullopt, std::nullopt}, {2}, 5},
        {"1_2_3|2|many", {1, 2, 3}, {2}, 0},
        {"1_2_3|2|-4", {1, 2, 3}, {2}, 0},
        {"not a room", {}, {}, 0},
        {"", {}, {}, 0},
    };
    for (const Case& c : cases) {
        LoggedErrors quiet;
        const CatCareState state = CatCareState::Read(c.flag);
        EXPECT_EQ(state.items, c.items) << c.flag;
        EXPECT_EQ(state.recent, c.recent) << c.flag;
        EXPECT_EQ(state.purchases, c.purchases) << c.flag;
    }
}

TEST(CatCareStateTest, WritesWhatItReads) {
    // The second flag has no recent items; its empty middle part must survive, or the count would
    // move into its place.
    for (const std::string_view flag : {"4_0_6|2_4_0_6|3", "1_2_3||0"}) {
        EXPECT_EQ(CatCareState::Read(flag).Write(), flag);
    }
}

TEST(CatCareStateTest, TheBarFillsInSixPurchasesAndStaysFull) {
    CatCareState state;
    // Three of six purchases give 0.5. Nine would give 1.5, but the result is capped at 1.
    for (const auto& [purchases, progress] : {std::pair(0, 0.0f), {3, 0.5f}, {6, 1.0f}, {9, 1.0f}}) {
        state.purchases = purchases;
        EXPECT_FLOAT_EQ(state.Progress(), progress);
    }
}

TEST(CatCareStateTest, NewItemsAvoidThePointsAndTheLastFour) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomStream random(seed);
        CatCareState state;
        for (std::size_t point = 0; point < state.items.size(); ++point) state.items[point] = state.DrawItem(random);
        const std::set<std::optional<int>> distinct(state.items.begin(), state.items.end());
        ASSERT_EQ(distinct.size(), 3u) << seed;

        for (int purchase = 0; purchase < 10; ++purchase) {
            // Copied before the draw, because DrawItem adds the new id to the list and it would
            // then always be found there.
            const std::vector<int> before = state.recent;
            const int id = state.DrawItem(random);
            ASSERT_TRUE(id >= 0 && id < CatCareState::kItemsCount);
            ASSERT_EQ(std::ranges::count(before, id), 0) << seed;
            ASSERT_EQ(std::ranges::count(state.items, std::optional(id)), 0) << seed;
            ASSERT_LE(state.recent.size(), 4u);
            EXPECT_EQ(state.recent.back(), id);
            // Points are refilled in turn, so they hold the last three draws, which are also among
            // the last four. At most four of the seven items are barred, and a free one exists
            // every time.
            state.items[purchase % 3] = id;
        }
    }
}

TEST(CatCareStateTest, AnItemDrawnOnLoadingAvoidsThoseKeptOnThePointsAfterIt) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomStream random(seed);
        LoggedErrors quiet;
        // Nothing is recent here, so 2 and 3 can be avoided just by looking at the points that
        // follow the one being filled.
        CatCareState state = CatCareState::Read("9_2_3||1");
        state.DrawMissingItems(random);
        ASSERT_TRUE(state.items[0].has_value());
        EXPECT_NE(*state.items[0], 2) << seed;
        EXPECT_NE(*state.items[0], 3) << seed;
        EXPECT_EQ(state.items[1], 2);
        EXPECT_EQ(state.items[2], 3);
        EXPECT_EQ(state.recent, std::vector{*state.items[0]});
    }
}

TEST(CatCareStateTest, AfterTwentyRefusalsTheDrawIsTaken) {
    // Six of the seven are taken, so a draw can be refused every time; the last one stands.
    CatCareState state{.items = {0, 1, 2}, .recent = {3, 4, 5}};
    engine::RandomStream random(7);
    std::set<int> drawn;
    // Only 6 is free. With even draws, twenty refusals in a row happen with a chance of (6/7)^20,
    // about 1 in 22, so 300 tries give both 6 and some taken items. Each try uses a copy, since a
    // draw changes the recent list.
    for (int i = 0; i < 300; ++i) {
        CatCareState copy = state;
        drawn.insert(copy.DrawItem(random));
    }
    EXPECT_TRUE(drawn.contains(6));
    EXPECT_GT(drawn.size(), 1u);
}

}  // namespace
