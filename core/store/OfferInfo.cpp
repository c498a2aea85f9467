/*
 * Gives an offer its look from its product id, turns it into a short text and back, and picks the
 * bundle to offer to someone who has bought before. Both the constructor and `TryLoadFromStr` end
 * in `InitFromSku`, so the saved text needs no more than the product and the time; wording and
 * extra coins are worked out anew. That step takes its texts from the running app, and bundles
 * with extra coins also need the product list to be filled.
 */
#include "core/store/OfferInfo.h"

#include <fmt/core.h>

#include <cmath>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/store/RealPurchase.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"

namespace {

// The bundle names have consecutive ids in the order of `kAddCoinsOfferSkus`: the third bundle,
// index 2, takes text 33.
constexpr int kFirstBundleNameText = 31;
constexpr int kStarterKitText = 100;
constexpr int kSaleText = 101;
constexpr int kMarkerText = 102;
constexpr int kPercentOffText = 103;

constexpr int kStarterKitDiscount = 50;
// Matched to `kSaleSkus` by position, so the two must be reordered together.
constexpr std::array<int, kSaleSkus.size()> kSaleDiscounts{30, 40, 50};

// The result is an optional, so a find at index 0 still counts as true in the conditions below.
std::optional<int> IndexOf(std::string_view sku, const auto& family) {
    const auto found = std::ranges::find(family, sku);
    if (found == family.end()) return std::nullopt;
    return static_cast<int>(found - family.begin());
}

void ShowAsDiscount(OfferInfo& offer, int headerTextId, int percent, std::string_view catTrigger) {
    offer.m_headerText = App().GetGameText(headerTextId);
    offer.m_markerText = App().GetGameText(kMarkerText);
    offer.m_procentsText = std::to_string(percent) + App().GetGameText(kPercentOffText);
    offer.m_catTrigger = catTrigger;
}

}  // namespace

OfferInfo::OfferInfo(std::string_view sku, bool fromLoad) : m_sku(sku) {
    myassert(fromLoad || !sku.empty(), "offer without a product");
    // An empty product matches no family and would run into the assertion at the end of
    // `InitFromSku`.
    if (!sku.empty()) InitFromSku();
}

void OfferInfo::InitFromSku() {
    if (m_sku == kStarterKitSku) {
        ShowAsDiscount(*this, kStarterKitText, kStarterKitDiscount, "quendrix_stay");
    } else if (const std::optional<int> sale = IndexOf(m_sku, kSaleSkus)) {
        ShowAsDiscount(*this, kSaleText, kSaleDiscounts[*sale], "sale_stay");
    } else if (const std::optional<int> index = IndexOf(m_sku, kAddCoinsOfferSkus)) {
        m_headerText = App().GetGameText(kFirstBundleNameText + *index);
        m_catTrigger = "glasses_2_stay";
        const RealPurchase* bundle = CommonFunctions::GetRealPurchaseBySKU(m_sku);
        // Half of the bundle's own coins, rounded down: 25 give 12. A bundle missing from the
        // product list gives 0.
        m_addCoinsCount = bundle ? bundle->m_coinsCount / 2 : 0;
    } else {
        myassert(false, "this product is never on offer");
    }
}

std::string OfferInfo::GetSerializedString() const {
    // The fraction is cut towards zero, so 90.7 seconds are saved as 90.
    return fmt::format("{}|{}", m_sku, ClampToInt(static_cast<std::int64_t>(m_workTimeLeft)));
}

bool OfferInfo::TryLoadFromStr(std::string_view str) {
    const std::vector<std::string> pieces = Split(str, '|');
    // Checked before anything is assigned, so a malformed text leaves the offer as it was.
    if (!myassert(pieces.size() == 2, "malformed saved offer")) return false;

    const std::optional<int> timeLeft = ParseInt(pieces[1]);
    myassert(timeLeft.has_value(), "the saved offer's time is no number");
    m_sku = pieces[0];
    // An unreadable time does not reject the offer. It comes back with 0 seconds, for which
    // `IsNeedOfferDialog` is true.
    m_workTimeLeft = timeLeft.value_or(0);
    InitFromSku();
    return true;
}

std::string CommonFunctions::GetAddCoinsOfferSKU() {
    const std::vector<std::string> pieces = Split(Profile().GetLastPurchaseSKuAndTimestamp(), '_');
    // The split expects exactly one underscore, between product and timestamp, so a product id
    // must not contain one.
    const RealPurchase* last = myassert(pieces.size() == 2) ? GetRealPurchaseBySKU(pieces[0]) : nullptr;
    if (!last) return {};

    const auto distance = [last](const RealPurchase& bundle) {
        return std::abs(bundle.m_basePriceInDollars - last->m_basePriceInDollars);
    };
    const RealPurchase* nearest = nullptr;
    for (const std::string_view sku : kAddCoinsOfferSkus) {
        const RealPurchase* candidate = GetRealPurchaseBySKU(sku);
        // The strict comparison lets the earlier bundle win a tie: after a purchase at 5, bundles
        // at 4 and 6 are equally near and the one listed first stays.
        if (candidate && (!nearest || distance(*candidate) < distance(*nearest))) nearest = candidate;
    }
    return nearest ? nearest->m_sku : std::string();
}
