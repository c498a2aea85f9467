/*
 * Reports no ad of either kind, and answers a request to show one by closing it unrewarded before
 * the call returns.
 */
#pragma once

#include "online/ads/IAdsNetwork.h"

/// A network that never has an ad.
class EditModeAdsNetwork final : public IAdsNetwork {
public:
    EditModeAdsNetwork() : IAdsNetwork(TypeAdsNetwork::EditMode) {}

    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    // The callback is called unchecked, so it must not be empty.
    void ShowInterstitialAd(ClosedCallback onClosedAd) override { onClosedAd(false); }
    void ShowRewardedAd(ClosedCallback onClosedAd) override { onClosedAd(false); }
};
