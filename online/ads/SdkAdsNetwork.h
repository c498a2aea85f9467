#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "online/ads/IAdsNetwork.h"
#include "platform/AdSdk.h"

struct BuildSettings;

/// Keeps one ad of each kind loaded from the platform's ad network. The network answers when it likes, so its answers
/// only leave marks, and whatever the game gets to see happens in `OnUpdate`.
class SdkAdsNetwork final : public IAdsNetwork {
public:
    static constexpr int kFramesBeforeFirstRequests = 50;
    static constexpr int kFramesBeforeRetry = 300;

    SdkAdsNetwork(platform::AdSdk& sdk, const BuildSettings& settings);

    void OnUpdate() override;
    bool IsInterstitialAdReady() const override { return m_interstitial.ready; }
    bool IsRewardedAdReady() const override { return m_rewarded.ready; }
    void ShowInterstitialAd(ClosedCallback onClosedAd) override;
    void ShowRewardedAd(ClosedCallback onClosedAd) override;
    void SetUserConsent(bool value) override;

private:
    /// One kind of ad on its round: requested, ready, asked for, showing, closed, and requested again.
    struct Slot {
        Slot(platform::AdKind adKind, std::string_view placement) : kind(adKind), placementId(placement) {}
        bool IsRewarded() const { return kind == platform::AdKind::Rewarded; }

        const platform::AdKind kind;
        const std::string placementId;
        std::string responseId;
        bool ready = false;
        bool needToWaitToLoad = false;
        int countUpdatesToLoad = 0;
        bool needShow = false;
        bool wasClosed = false;
        bool wasComplete = false;
        /// Owns the callbacks of one showing, so that nothing said after its end counts toward the next.
        engine::Lifetime showing;
    };

    void MakeFirstRequests();
    void Request(Slot& slot, bool delay);
    void RetryWhenDue(Slot& slot);
    void AskToShow(Slot& slot, ClosedCallback onClosedAd);
    void ShowIfAsked(Slot& slot);
    static platform::AdSdk::ShowCallbacks CallbacksOfShowing(Slot& slot);
    void FinishIfClosed(Slot& slot);

    platform::AdSdk& m_sdk;
    Slot m_rewarded;
    Slot m_interstitial;
    int _updateCnt = 0;
    bool _wasInitializedSDK = false;
    bool _wasTryLoadAdAfterInitializedSDK = false;
    ClosedCallback _onClosedAd;
    /// The network outlives the game, and may answer after it.
    engine::Lifetime m_lifetime;
};
