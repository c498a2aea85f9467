#pragma once

#include <string_view>

/// How a bundle reaches the player. No money changes hands in this game: a buy press credits its bundle at once.
namespace CommonFunctions {

inline constexpr std::string_view kUnlimitedHeartsSku = "com.zarnivo.unlimitedhearts";
inline constexpr int kLuckyLevelsAfterPurchase = 3;

/// Credits the bundle, with `addCoins` on top, and closes the dialogs that sold it. `purchaseId` is the store's
/// receipt, which the crediting does not need.
void WasRealPurchase(std::string_view sku, std::string_view purchaseId, int addCoins);

}  // namespace CommonFunctions
