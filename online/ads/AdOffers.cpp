/*
 * Decides by the player's progress, and one global switch, whether an ad is offered at each of
 * three places.
 */
#include "online/ads/AdOffers.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"

namespace CommonFunctions {
namespace {

constexpr int kFirstLevelWithWinAd = 4;
constexpr int kFirstLevelWithAllAds = 10;

bool AreAdsOfferedFrom(int linearLevel) {
    // Level 4 in investigation 1 passes for the win dialog but not for the others; from
    // investigation 2 on, the level no longer counts.
    return Globals::gAdOnThisPlatforAvailable &&
           (Profile().GetActiveInvestigationId() > 1 || Profile().GetLinearLevel() >= linearLevel);
}

}  // namespace

bool IsAdShouldBeVisibleInAddCardOnGameBoard() {
    return AreAdsOfferedFrom(kFirstLevelWithAllAds);
}

bool IsAdShouldBeVisibleInLevelStartDialog() {
    return AreAdsOfferedFrom(kFirstLevelWithAllAds);
}

bool IsAdShouldBeVisibleInWinDialog() {
    return AreAdsOfferedFrom(kFirstLevelWithWinAd);
}

}  // namespace CommonFunctions
