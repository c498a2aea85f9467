#pragma once

#include <string>
#include <vector>

#include "core/app/PerRun.h"

/// What was paid for the boosters of a level that has yet to start.
struct StartBoostersReceipt {
    int coins = 0;
    /// One of each was taken from the stock.
    std::vector<std::string> fromStock;
};

/// The three boosters that are chosen before a level.
namespace Globals {

// The linear level from which each can be chosen.
inline constexpr int gBoosterJockerTutorialLevel = 5;
inline constexpr int gBoosterRocketTutorialLevel = 7;
inline constexpr int gBoosterShieldTutorialLevel = 9;

// Set by the level-start dialog, and used up by the card table.
inline bool& gBoosterJokerActive = PerRun(false);
inline bool& gBoosterRocketsActive = PerRun(false);
inline bool& gBoosterComboShielActive = PerRun(false);
inline StartBoostersReceipt& gStartBoostersReceipt = PerRun<StartBoostersReceipt>();

}  // namespace Globals

namespace CommonFunctions {

/// For a level that could not start: gives back what is on the receipt, and leaves no booster chosen.
void RefundStartBoosters();

}  // namespace CommonFunctions
