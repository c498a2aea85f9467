#pragma once

#include <string>
#include <vector>

#include "table/level/LevelFile.h"

// What makes a level file unfit to ship, found before anyone plays it.
namespace levels {

/// Two cards that touch share at least this part of a card, so that a player sees which lies on which.
inline constexpr float kLeastSharedPart = 0.1f;
/// Two cards that do not touch lie at least this far apart, so that they plainly do not.
inline constexpr float kLeastGap = 8;
/// On a wide board two cards that need each other must both fit between the scroll borders.
inline constexpr float kFarthestPartners = 1300;

/// What the table makes of the file, in draw order: which card lies on which.
struct Table {
    explicit Table(const LevelFile& level);

    /// Draw order, the lowest card first.
    std::vector<CardFromXmlInfo> cards;
    /// `covers[a][b]`: card a lies on card b, perhaps through others.
    std::vector<std::vector<bool>> covers;
    /// Of each card, how many cards lie on it, directly or not.
    std::vector<int> depth;
    bool wide = false;
};

/// One line per fault, naming the cards by their place; empty for a level fit to ship.
std::vector<std::string> CheckLevel(const LevelFile& level);

}  // namespace levels
