#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/PerRun.h"

/// One bundle that the store sells.
struct RealPurchase {
    RealPurchase(std::string_view sku, std::string_view name, int heartsCount, int coinsCount, int gameBoostersCount,
                 int levelStartBoostersCount, std::string_view priceStr);

    std::string m_sku;
    /// The kind: "unlimitedhearts", "storeoffer" or "offer".
    std::string m_name;
    std::string m_priceStr;
    float m_basePriceInDollars;
    /// See `kHeartsAsSecondsFrom`.
    int m_heartsCount;
    int m_coinsCount;
    /// Of each of the three boosters of that kind.
    int m_gameBoostersCount;
    int m_levelStartBoostersCount;
};

namespace Globals {

/// Filled once at start-up.
inline std::vector<RealPurchase>& gRealPurchases = PerRun<std::vector<RealPurchase>>();

}  // namespace Globals

namespace CommonFunctions {

/// None, and an assertion, for a product that is not sold.
const RealPurchase* GetRealPurchaseBySKU(std::string_view sku);

}  // namespace CommonFunctions
