#pragma once

#include "core/app/PerRun.h"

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

}  // namespace Globals
