#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

// Layout families: the shapes that a level's cards are laid in, each from a few numbers.
namespace levels {

/// One card of a layout, in level pixels (y downwards), before it is placed on the table.
struct Slot {
    engine::Vec2 at{0};
    int angle = 0;
    /// Higher layers lie on lower ones.
    int layer = 1;
    std::string image = "random_card";
};

using Params = std::map<std::string, double, std::less<>>;

/// Pictures drawn in text on a grid of half cards, one digit (its layer) for each card.
using Pictures = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Spacing of the picture grid: neighbours on it overlap by a good part of a card, and those two steps apart leave a
/// clear gap, even for the larger double and colour cards.
inline constexpr engine::Vec2 kGridStep{84, 114};

/// None for a name that is neither a family nor a picture.
std::optional<std::vector<Slot>> LayFamily(std::string_view family, const Params& params, const Pictures& pictures);
std::vector<std::string> FamilyNames();

}  // namespace levels
