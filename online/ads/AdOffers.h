#pragma once

#include "core/app/PerRun.h"

namespace Globals {

inline bool& gAdOnThisPlatforAvailable = PerRun(true);

}  // namespace Globals

/// Where the player is offered an ad. Beginners are left in peace.
namespace CommonFunctions {

bool IsAdShouldBeVisibleInAddCardOnGameBoard();
bool IsAdShouldBeVisibleInLevelStartDialog();
bool IsAdShouldBeVisibleInWinDialog();

}  // namespace CommonFunctions
