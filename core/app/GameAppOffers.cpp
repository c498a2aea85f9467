/*
 * Fills the table of products and decides when a timed offer starts. At most one offer is active,
 * held in Globals::gActiveOffer. Players without a real purchase go through a sequence of sales,
 * while those who have bought get an add-coins offer after a long spell low on coins. Starting or
 * ending an offer changes that pointer, saves the profile and sends an event.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "core/store/RealPurchase.h"
#include "core/util/Assert.h"
#include "online/analytics/AnalyticsRealization.h"

namespace {

constexpr int kHour = 3600;
constexpr int kFirstLevelWithOffers = 12;
// In play time.
constexpr double kPauseBetweenSales = 3 * kHour;
constexpr double kPauseBetweenAddCoinsOffers = 5 * kHour;
constexpr double kLowCoinsTimeForOffer = 5 * kHour;

/// The starter kit, then each sale in turn; the best one repeats.
std::string_view NextSale(std::string_view lastOffer) {
    if (lastOffer == kStarterKitSku) return kSaleSkus.front();
    const auto last = std::ranges::find(kSaleSkus, lastOffer);
    // A name that is not in the list starts the sequence from the starter kit.
    if (last == kSaleSkus.end()) return kStarterKitSku;
    // The minimum keeps the step inside the list. If it held a, b and c, then b would lead to c,
    // and c to c again, because last + 1 would be end().
    return *std::min(last + 1, kSaleSkus.end() - 1);
}

}  // namespace

void GameApp::FillPurchasesInfo() {
    // Product, kind, hearts (or seconds of them), coins, table boosters, start boosters, price.
    Globals::gRealPurchases = {
        {"com.zarnivo.unlimitedhearts", "unlimitedhearts", 1 * kHour, 0, 0, 0, "0.99"},
        {"com.zarnivo.storeoffer1", "storeoffer", 3, 2000, 1, 1, "2.99"},
        {"com.zarnivo.storeoffer2", "storeoffer", 5, 4000, 2, 2, "3.99"},
        {"com.zarnivo.storeoffer3", "storeoffer", 3 * kHour, 10000, 3, 3, "6.99"},
        {"com.zarnivo.storeoffer4", "storeoffer", 6 * kHour, 20000, 10, 10, "19.99"},
        {"com.zarnivo.storeoffer5", "storeoffer", 12 * kHour, 70000, 20, 20, "39.99"},
        {"com.zarnivo.storeoffer6", "storeoffer", 24 * kHour, 150000, 50, 50, "99.99"},
        {"com.zarnivo.coins1", "storeoffer", 0, 4000, 0, 0, "1.99"},
        {"com.zarnivo.coins2", "storeoffer", 0, 10000, 0, 0, "3.99"},
        {"com.zarnivo.coins3", "storeoffer", 0, 20000, 0, 0, "6.99"},
        {"com.zarnivo.coins4", "storeoffer", 0, 70000, 0, 0, "19.99"},
        {"com.zarnivo.coins5", "storeoffer", 0, 150000, 0, 0, "39.99"},
        {"com.zarnivo.starterkit", "offer", 2 * kHour, 10000, 2, 2, "3.99"},
        {"com.zarnivo.sale1", "offer", 3, 2500, 1, 1, "2.99"},
        {"com.zarnivo.sale2", "offer", 3, 3000, 1, 1, "2.99"},
        {"com.zarnivo.sale3", "offer", 3, 3500, 1, 1, "2.99"},
    };
}

void GameApp::CreateOfferIfNeed() {
    User& user = *m_user;
    // Level 11 still returns here, level 12 passes.
    if (Globals::gActiveOffer || user.GetLinearLevel() < kFirstLevelWithOffers) return;

    if (!user.IsWasRealPurchase()) {
        if (user.m_ingameTimeFromLastOffer >= kPauseBetweenSales) EnableOffer(NextSale(user.GetFlag("last_offer")));
    } else if (user.m_lowCoinsCountTime > kLowCoinsTimeForOffer &&
               user.m_ingameTimeFromLastOffer >= kPauseBetweenAddCoinsOffers) {
        // Reached with more than 18000 seconds low on coins and at least 18000 of play since the
        // last offer.
        const std::string sku = CommonFunctions::GetAddCoinsOfferSKU();
        if (myassert(!sku.empty(), "no offer matches the last purchase")) {
            EnableOffer(sku);
        } else {
            // Starts the low-coins count afresh, so the failed search is repeated only after
            // another five hours low on coins, not on the next call.
            user.m_lowCoinsCountTime = 0;
        }
    }
}

void GameApp::EnableOffer(std::string_view sku) {
    Globals::gActiveOffer = std::make_shared<OfferInfo>(sku, false);
    // Only asks for the offer's dialog; none is opened here.
    Globals::gActiveOffer->m_needCreateOfferDialog = true;
    m_user->Save(true);
    AnalyticsRealization::CustomEventWithParams("offer_enabled", "offer_name", Globals::gActiveOffer->m_sku);
}

void GameApp::DisableActiveOffer() {
    if (Globals::gActiveOffer) {
        // Sent before the reset because it needs the sku. With no active offer there is no event,
        // yet the profile is saved all the same.
        AnalyticsRealization::CustomEventWithParams("offer_disabled", "offer_name", Globals::gActiveOffer->m_sku);
    }
    Globals::gActiveOffer.reset();
    m_user->Save(true);
}
