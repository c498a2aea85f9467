#pragma once

#include <functional>

#include "engine/base/Math.h"

/// 2 to 4 belong to networks that the game has no adapter for.
enum class TypeAdsNetwork { None = 0, EditMode = 1, Sdk = 5 };

/// One source of ads, as the advertising manager sees it. Unless it says otherwise, it has no banners.
class IAdsNetwork {
public:
    /// Told whether the ad was seen to its end.
    using ClosedCallback = std::function<void(bool completed)>;

    explicit IAdsNetwork(TypeAdsNetwork type) : m_type(type) {}
    virtual ~IAdsNetwork() = default;

    TypeAdsNetwork GetTypeAdsNetwork() const { return m_type; }
    /// The higher is asked first.
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    virtual void OnUpdate() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowInterstitialAd(ClosedCallback onClosedAd) = 0;
    virtual void ShowRewardedAd(ClosedCallback onClosedAd) = 0;

    virtual engine::Vec2 GetSizeBanner() const { return {0, 0}; }
    virtual bool IsBannerAdReady() const { return false; }
    virtual bool IsBannerShowNow() const { return false; }
    virtual void RefreshBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanners() {}

    virtual void SetUserConsent(bool /*value*/) {}

private:
    TypeAdsNetwork m_type;
    int m_priority = 0;
};
