#pragma once

#include <array>
#include <map>
#include <string>

#include "core/app/PerRun.h"

/// What things cost and what they pay. Prices are in coins and times in seconds.
namespace Globals {

inline constexpr double gHeartChargeTime = 900;
/// Recharging stops here; gifts and bundles may go beyond.
inline constexpr int gMaxHeartsCount = 5;
inline constexpr int gBuyHeartsCost = 1000;
inline constexpr int gBuyHeartsCount = 5;
inline constexpr int gLowCoinsCountLimit = 10000;

inline constexpr int gWinDialogBaseCoinsCount = 50;
inline constexpr int gWinDialogAdCoinsCount = 100;
inline constexpr int gInterstitialAdCoinsCount = 50;
inline constexpr int gAddCoinsForAd = 50;

// The first, second, ... purchase in one level; the last price holds from then on.
inline constexpr std::array gUseUndoCosts{100, 250, 500, 1000, 2000};
inline constexpr std::array gUseJokerCosts{2000, 2500, 3000, 4000, 5000};
inline constexpr std::array gAdd5CardsCosts{2000, 2500, 3000, 4000, 5000};
inline constexpr int gCompleteAdditionalTaskCost = 1000;

inline constexpr int gComboShieldBoosterCost = 2000;
inline constexpr int gRocketBoosterCost = 1500;
inline constexpr int gJokerBoosterCost = 1000;

inline constexpr int gSpinRouletteCost = 1000;
/// What a rewarded ad takes off the wait for the free spin.
inline constexpr int gSpinRouletteChangeTimeForAd = 7200;

/// What was spent in the level being played, by what it was spent on.
inline std::map<std::string, int>& gSpendInLevelResources = PerRun<std::map<std::string, int>>();

}  // namespace Globals

/// A prize of this many "hearts" or more is that many seconds of unlimited hearts.
inline constexpr int kHeartsAsSecondsFrom = 50;
