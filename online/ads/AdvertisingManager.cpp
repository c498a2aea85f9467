/*
 * Finds, for each request, the first network in priority order that can serve it and passes the
 * work on. A full-screen ad has one remembered caller, which the next showing replaces; when the
 * network reports the close, that caller is taken out and its callbacks run if its owner still
 * lives. A banner that no network has yet leaves a flag set, and the update asks again until one
 * turns up or the banners are hidden. The networks do their own work in that update too, so it has
 * to be called regularly.
 */
#include "online/ads/AdvertisingManager.h"

#include <algorithm>
#include <utility>

#include "core/app/Game.h"
#include "engine/base/Log.h"
#include "online/ads/SdkAdsNetwork.h"
#include "online/analytics/AnalyticsRealization.h"

namespace {

std::vector<std::unique_ptr<IAdsNetwork>> StartNetworks() {
    std::vector<std::unique_ptr<IAdsNetwork>> networks;
    networks.push_back(std::make_unique<SdkAdsNetwork>(Game::Services().ads, Game::Settings()));
    return networks;
}

std::string_view NameOf(TypeAdsNetwork type) {
    switch (type) {
        case TypeAdsNetwork::EditMode: return "EditMode";
        case TypeAdsNetwork::Sdk: return "Sdk";
        default: return "None";
    }
}

void Warn(std::string_view text) {
    engine::LogWarning("[AdvertisingManager]={}", text);
}

void ReportAd(std::string_view placement) {
    AnalyticsRealization::CustomEventWithParams("ad_was_shown", "placement", placement);
}

}  // namespace

AdvertisingManager::AdvertisingManager() : AdvertisingManager(StartNetworks()) {}

AdvertisingManager::AdvertisingManager(std::vector<std::unique_ptr<IAdsNetwork>> networks)
    : _adsNetworks(std::move(networks)) {
    // Highest priority first, and equal ones keep the order they were given in. The sort happens
    // only here, so a priority changed later does not move a network.
    std::ranges::stable_sort(_adsNetworks, std::greater(), &IAdsNetwork::Priority);
}

void AdvertisingManager::OnUpdate() {
    for (const auto& network : _adsNetworks) network->OnUpdate();
    if (_needShowBannerAd) ShowBanner();
}

void AdvertisingManager::OnFocusChanged(bool hasFocus) {
    for (const auto& network : _adsNetworks) network->OnFocusChanged(hasFocus);
}

void AdvertisingManager::SetUserConsent(bool value) {
    for (const auto& network : _adsNetworks) network->SetUserConsent(value);
}

IAdsNetwork* AdvertisingManager::GetAdsNetworkByType(TypeAdsNetwork type) const {
    const auto found = std::ranges::find(_adsNetworks, type, &IAdsNetwork::GetTypeAdsNetwork);
    // The pointer stays owned by the manager. A type that is not in the list gives null and a
    // warning, so the caller must check.
    if (found != _adsNetworks.end()) return found->get();
    Warn(fmt::format("no search {} network", NameOf(type)));
    return nullptr;
}

IAdsNetwork* AdvertisingManager::FirstThat(Question question) const {
    // The question is a pointer to a member function, which find_if calls on each network in turn
    // and stops at the first yes.
    const auto found = std::ranges::find_if(_adsNetworks, question);
    return found == _adsNetworks.end() ? nullptr : found->get();
}

bool AdvertisingManager::IsRewardedAdReady() const {
    return FirstThat(&IAdsNetwork::IsRewardedAdReady);
}

bool AdvertisingManager::IsInterstitialAdReady() const {
    return FirstThat(&IAdsNetwork::IsInterstitialAdReady);
}

void AdvertisingManager::ShowRewardedAd(const engine::Tracked& owner, std::function<void()> onComplete,
                                        std::string_view placement, IAdsNetwork::ClosedCallback onClosedAd) {
    ShowAd(&IAdsNetwork::IsRewardedAdReady, &IAdsNetwork::ShowRewardedAd, placement,
           {&owner, std::move(onClosedAd), std::move(onComplete)});
}

void AdvertisingManager::ShowInterstitialAd(const engine::Tracked& owner, std::function<void()> onComplete,
                                            std::string_view /*placement*/, IAdsNetwork::ClosedCallback onClosedAd) {
    ShowAd(&IAdsNetwork::IsInterstitialAdReady, &IAdsNetwork::ShowInterstitialAd, "interstitial",
           {&owner, std::move(onClosedAd), std::move(onComplete)});
}

void AdvertisingManager::ShowAd(Question isReady, Showing show, std::string_view placement, Caller caller) {
    m_placement = placement;
    ReportAd(m_placement);

    IAdsNetwork* network = FirstThat(isReady);
    if (!network) return;
    // Stored before the call, because a network is free to report the close from within it.
    m_caller = std::move(caller);
    (network->*show)([this](bool needReward) { TryRewardAfterShownAds(needReward); });
}

void AdvertisingManager::TryRewardAfterShownAds(bool needReward) {
    // Taken out first, since a callback may ask for the next ad.
    const Caller caller = std::exchange(m_caller, {});
    // A copy, because a callback that shows another ad overwrites m_placement before the report
    // below.
    const std::string placement = m_placement;

    // The owner is checked again for the second callback, since the first may have destroyed it.
    if (caller.owner && caller._onClosedAd) caller._onClosedAd(needReward);
    if (caller.owner && caller._onComplete && needReward) caller._onComplete();
    ReportAd(placement);
}

bool AdvertisingManager::IsBannerAdReady() const {
    return FirstThat(&IAdsNetwork::IsBannerAdReady);
}

bool AdvertisingManager::IsBannerShownNow() const {
    return FirstThat(&IAdsNetwork::IsBannerShowNow);
}

void AdvertisingManager::ShowBanner() {
    IAdsNetwork* network = FirstThat(&IAdsNetwork::IsBannerAdReady);
    // Set while no network has a banner, which makes OnUpdate come back here; cleared as soon as
    // one is found.
    _needShowBannerAd = !network;
    if (!network) return;
    network->ShowBanner();
    m_heightBanner = network->GetSizeBanner().y;
}

void AdvertisingManager::RefreshBanner() {
    for (const auto& network : _adsNetworks) network->RefreshBanner();
}

void AdvertisingManager::HideAllBanners() {
    // A banner still being waited for has to be called off as well, or the next update could bring
    // it up again.
    _needShowBannerAd = false;
    for (const auto& network : _adsNetworks) network->HideBanners();
    m_heightBanner = 0;
}

engine::Vec2 AdvertisingManager::GetSizeBanner() const {
    if (const IAdsNetwork* network = FirstThat(&IAdsNetwork::IsBannerShowNow)) return network->GetSizeBanner();
    Warn("Assert!");
    return {0, 0};
}
