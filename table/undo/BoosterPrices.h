#pragma once

#include <algorithm>
#include <span>

#include "core/profile/Economy.h"

/// What the boosters of the card table cost. The step is the number of times that one was paid for in this level.
namespace CommonFunctions {

constexpr int PriceAtStep(std::span<const int> prices, int step) {
    return prices[std::clamp(step, 0, static_cast<int>(prices.size()) - 1)];
}

constexpr int GetUseUndoCost(int step) {
    return PriceAtStep(Globals::gUseUndoCosts, step);
}

constexpr int GetUseJokerCost(int step) {
    return PriceAtStep(Globals::gUseJokerCosts, step);
}

}  // namespace CommonFunctions
