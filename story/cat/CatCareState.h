#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RandomStream;
}

/// What the cat's room keeps between visits: the item on each of its three points, the items offered lately, and the
/// purchases made toward the next gift. It is stored in the profile flag "activ_tamagochi" as
/// "ITEM_ITEM_ITEM|RECENT_RECENT...|PURCHASES", for example "4_0_6|2_4_0_6|3".
struct CatCareState {
    static constexpr int kPointsCount = 3;
    static constexpr int kItemsCount = 7;
    static constexpr int kRecentItemsCount = 4;
    static constexpr int kPurchasesForGift = 6;

    /// None where a point has to be given a new item.
    std::array<std::optional<int>, kPointsCount> items;
    /// Oldest first.
    std::vector<int> recent;
    int purchases = 0;

    /// Whatever can be read is kept; a point whose item is not one of the seven gets a new one.
    static CatCareState Read(std::string_view flag);
    /// Points without an item are written as 0; the room gives every point one before it is saved.
    std::string Write() const;

    /// The bar's fill, from 0 to 1.
    float Progress() const;

    /// A new item for a point: none of those offered lately, and none on the points now, unless twenty draws find only
    /// those. It joins the recent items, of which the oldest make way.
    int DrawItem(engine::RandomStream& random);
    /// Gives every point without an item a new one, avoiding the items the other points keep.
    void DrawMissingItems(engine::RandomStream& random);
};
