/*
 * Turns the SDK's callbacks into flags that the update works through, so callers hear of a close
 * from the update and not from inside the SDK. Each kind of ad has a slot that goes from request
 * to ready, shown, closed and then requested again. A failed request waits a number of updates
 * before the next try. Nothing moves until the SDK has reported a successful start.
 */
#include "online/ads/SdkAdsNetwork.h"

#include <utility>

#include "core/app/BuildSettings.h"
#include "engine/base/Log.h"

namespace {

void Say(std::string_view text, std::string_view detail = {}) {
    engine::Log("<color=green>[SdkAdsNetwork]</color> {}{}", text, detail);
}

/// `call`, for as long as `owner` lives.
template <class Call>
auto While(const engine::Tracked& owner, Call call) {
    // The wrapper keeps a copy of the call and a reference that turns null with its owner, so a
    // late answer does nothing.
    return [alive = engine::Ref<const engine::Tracked>(&owner), call](auto... arguments) {
        if (alive) call(arguments...);
    };
}

}  // namespace

SdkAdsNetwork::SdkAdsNetwork(platform::AdSdk& sdk, const BuildSettings& settings)
    : IAdsNetwork(TypeAdsNetwork::Sdk),
      m_sdk(sdk),
      m_rewarded(platform::AdKind::Rewarded, settings.rewardedPlacementId),
      m_interstitial(platform::AdKind::Interstitial, settings.interstitialPlacementId) {
    Say("Start initialization (debug keys) ");
    const auto onSuccess = [this] {
        Say(m_sdk.Name(), " Initialized Successfully.");
        _wasInitializedSDK = true;
        Say("SDK initialized");
    };
    // The SDK may answer within this call, as HouseAds does.
    m_sdk.Start(settings.adAppKey, While(m_lifetime, onSuccess), [](std::string_view /*message*/) {});
    m_sdk.SetConsent(true);
}

void SdkAdsNetwork::OnUpdate() {
    if (!_wasInitializedSDK) return;
    MakeFirstRequests();
    RetryWhenDue(m_interstitial);
    RetryWhenDue(m_rewarded);
    ShowIfAsked(m_interstitial);
    ShowIfAsked(m_rewarded);
    // Finishing comes after showing, so an ad that fails inside Show is finished in the same
    // update.
    FinishIfClosed(m_rewarded);
    FinishIfClosed(m_interstitial);
}

void SdkAdsNetwork::ShowInterstitialAd(ClosedCallback onClosedAd) {
    AskToShow(m_interstitial, std::move(onClosedAd));
}

void SdkAdsNetwork::ShowRewardedAd(ClosedCallback onClosedAd) {
    AskToShow(m_rewarded, std::move(onClosedAd));
}

void SdkAdsNetwork::SetUserConsent(bool value) {
    Say("consent status=", value ? "True" : "False");
}

void SdkAdsNetwork::MakeFirstRequests() {
    // Only updates after a successful start are counted, since OnUpdate returns before this until
    // then.
    if (_wasTryLoadAdAfterInitializedSDK || _updateCnt++ < kFramesBeforeFirstRequests) return;
    _wasTryLoadAdAfterInitializedSDK = true;
    Request(m_rewarded, false);
    Request(m_interstitial, false);
}

void SdkAdsNetwork::Request(Slot& slot, bool delay) {
    // A slot without a placement is never requested and so never becomes ready.
    if (slot.placementId.empty()) return;
    slot.countUpdatesToLoad = 0;
    slot.needToWaitToLoad = delay;
    // A delayed request only restarts the wait; RetryWhenDue makes the real one. The fields are
    // set before the SDK is called because an error may arrive within the call and set them again.
    if (delay) return;

    const auto onResponse = [&slot](std::string_view responseId) {
        Say("on response ", responseId);
        slot.responseId = responseId;
        slot.ready = true;
    };
    const auto onError = [this, &slot](std::string_view message) {
        Say("Error ", message);
        Request(slot, true);
    };
    Say(slot.IsRewarded() ? "Start load rewarded Ad" : "Start load interstitial Ad");
    m_sdk.Request(slot.kind, slot.placementId, While(m_lifetime, onResponse), While(m_lifetime, onError));
}

void SdkAdsNetwork::RetryWhenDue(Slot& slot) {
    if (slot.needToWaitToLoad && slot.countUpdatesToLoad++ >= kFramesBeforeRetry) Request(slot, false);
}

void SdkAdsNetwork::AskToShow(Slot& slot, ClosedCallback onClosedAd) {
    if (!slot.ready) return engine::LogWarning("<color=red>[SdkAdsNetwork]</color> Assert!");
    // Both slots share this one callback, so a newer request replaces an older one. The showing
    // itself waits for the next update.
    _onClosedAd = std::move(onClosedAd);
    slot.needShow = true;
}

void SdkAdsNetwork::ShowIfAsked(Slot& slot) {
    if (!std::exchange(slot.needShow, false)) return;
    Say(slot.IsRewarded() ? "Start show reward Ad" : "Start show interstitial Ad");
    slot.ready = false;
    // An interstitial counts as complete unless it fails, a rewarded ad only once the reward is
    // reported.
    slot.wasComplete = !slot.IsRewarded();
    m_sdk.Show(slot.kind, std::exchange(slot.responseId, {}), CallbacksOfShowing(slot));
}

platform::AdSdk::ShowCallbacks SdkAdsNetwork::CallbacksOfShowing(Slot& slot) {
    const auto opened = [&slot] { Say("onOpenAd ", slot.placementId); };
    const auto rewarded = [&slot] {
        Say("onReward ", slot.placementId);
        slot.wasComplete = true;
    };
    const auto closed = [&slot] {
        Say("onCloseAd ", slot.placementId);
        slot.wasClosed = true;
    };
    // No close follows an error, and the caller is waiting for one.
    const auto error = [&slot](std::string_view message) {
        Say("onError ", message);
        slot.wasComplete = false;
        slot.wasClosed = true;
    };
    return {While(slot.showing, opened), While(slot.showing, rewarded), While(slot.showing, closed),
            While(slot.showing, error)};
}

void SdkAdsNetwork::FinishIfClosed(Slot& slot) {
    if (!std::exchange(slot.wasClosed, false)) return;
    // Cuts off callbacks still to come from this showing, which would otherwise mark the next one.
    slot.showing.Renew();
    // Taken out before it runs, so a callback that asks for the other kind of ad can store its
    // own.
    if (const ClosedCallback onClosedAd = std::exchange(_onClosedAd, {})) onClosedAd(slot.wasComplete);
    Request(slot, false);
}
