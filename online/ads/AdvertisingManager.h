#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "online/ads/IAdsNetwork.h"

/// Shows ads from the first network that has one, tells the caller how they ended, and reports them to analytics.
class AdvertisingManager {
public:
    /// Starts the ad network of the running game.
    AdvertisingManager();
    explicit AdvertisingManager(std::vector<std::unique_ptr<IAdsNetwork>> networks);
    AdvertisingManager(const AdvertisingManager&) = delete;
    AdvertisingManager& operator=(const AdvertisingManager&) = delete;

    void OnUpdate();
    void OnFocusChanged(bool hasFocus);
    void SetUserConsent(bool value);
    IAdsNetwork* GetAdsNetworkByType(TypeAdsNetwork type) const;

    bool IsRewardedAdReady() const;
    bool IsInterstitialAdReady() const;
    /// `onClosedAd` runs at every close, and then `onComplete` if the reward was earned. Either may be empty. Neither
    /// runs when no ad is ready, when `owner` is gone by then, or when another ad was asked for meanwhile.
    void ShowRewardedAd(const engine::Tracked& owner, std::function<void()> onComplete, std::string_view placement,
                        IAdsNetwork::ClosedCallback onClosedAd = {});
    /// The same; it completes unless it fails, and is always reported under the placement "interstitial".
    void ShowInterstitialAd(const engine::Tracked& owner, std::function<void()> onComplete, std::string_view placement,
                            IAdsNetwork::ClosedCallback onClosedAd = {});

    bool IsBannerAdReady() const;
    bool IsBannerShownNow() const;
    /// Now, or as soon as a network has one.
    void ShowBanner();
    void RefreshBanner();
    void HideAllBanners();
    engine::Vec2 GetSizeBanner() const;
    float HeightBanner() const { return m_heightBanner; }

private:
    using Question = bool (IAdsNetwork::*)() const;
    using Showing = void (IAdsNetwork::*)(IAdsNetwork::ClosedCallback);

    /// Who waits for the ad being shown.
    struct Caller {
        engine::Ref<const engine::Tracked> owner;
        IAdsNetwork::ClosedCallback _onClosedAd;
        std::function<void()> _onComplete;
    };

    IAdsNetwork* FirstThat(Question question) const;
    void ShowAd(Question isReady, Showing show, std::string_view placement, Caller caller);
    void TryRewardAfterShownAds(bool needReward);

    std::vector<std::unique_ptr<IAdsNetwork>> _adsNetworks;
    Caller m_caller;
    bool _needShowBannerAd = false;
    std::string m_placement;
    float m_heightBanner = 0;
};
