/*
 * Builds the records of the store's bundles and looks them up by product id.
 */
#include "core/store/RealPurchase.h"

#include "core/util/Assert.h"
#include "core/util/Numbers.h"

namespace {

// Text that is no number raises an assertion and gives 0, so the record is still built.
float ParsePrice(std::string_view text) {
    const std::optional<double> price = ParseNumber(text);
    return myassert(price.has_value(), "the price is no number") ? static_cast<float>(*price) : 0;
}

}  // namespace

RealPurchase::RealPurchase(std::string_view sku, std::string_view name, int heartsCount, int coinsCount,
                           int gameBoostersCount, int levelStartBoostersCount, std::string_view priceStr)
    : m_sku(sku),
      m_name(name),
      m_priceStr(priceStr),
      m_basePriceInDollars(ParsePrice(priceStr)),
      m_heartsCount(heartsCount),
      m_coinsCount(coinsCount),
      m_gameBoostersCount(gameBoostersCount),
      m_levelStartBoostersCount(levelStartBoostersCount) {}

// A linear search that returns the first match. The pointer leads into the vector itself, so it
// must not be kept across a change to `gRealPurchases`.
const RealPurchase* CommonFunctions::GetRealPurchaseBySKU(std::string_view sku) {
    const auto found = std::ranges::find(Globals::gRealPurchases, sku, &RealPurchase::m_sku);
    return myassert(found != Globals::gRealPurchases.end(), "unknown product") ? &*found : nullptr;
}
