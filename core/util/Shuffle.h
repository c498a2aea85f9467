#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace CommonFunctions {

/// The items in a uniformly random order, drawn one by one with the game's dice.
template <class T>
std::vector<T> ShuffleList(std::vector<T> list) {
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        const auto drawn = list.begin() + engine::Random().Int(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

}  // namespace CommonFunctions
