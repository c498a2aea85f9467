/*
 * Drives an AdvertisingManager frame by frame over a recording SDK and checks when ads are
 * requested, what the caller hears and which banner is up. Whatever should affect the start, in
 * m_settings or m_sdk, is set before StartAds builds the manager. After that Show asks for an ad,
 * Update lets the manager act, and the callbacks leave their words in m_heard. When m_sdk.slow is
 * set, an ad ends only after m_sdk.Answer, and one more Update is needed before the caller hears
 * of it.
 */
#include "online/ads/AdvertisingManager.h"
#include "online/ads/EditModeAdsNetwork.h"
#include "online/ads/SdkAdsNetwork.h"
#include "tests/play/GameTest.h"

namespace {

using Ending = RecordingAds::Ending;
using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

/// A manager of the test's own, whose frames it counts out one by one.
class AdvertisingTest : public GameTest {
protected:
    AdvertisingTest() {
        Start();
        m_settings.adAppKey = "app-key";
        m_settings.rewardedPlacementId = "video";
        m_settings.interstitialPlacementId = "break";
    }

    // With an SDK that answers at once, the first requests go out on frame 51, so the default
    // leaves the manager with its ads just loaded. Tests that count frames from here rely on that.
    void StartAds(int frames = 51) {
        std::vector<std::unique_ptr<IAdsNetwork>> networks;
        networks.push_back(std::make_unique<EditModeAdsNetwork>());
        networks.push_back(std::make_unique<SdkAdsNetwork>(m_sdk, m_settings));
        m_ads.emplace(std::move(networks));
        Update(frames);
    }
    void Update(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_ads->OnUpdate();
    }
    // Leaves "closed" or "cut short" in m_heard, depending on whether the ad paid, and "complete"
    // from the other callback. The prefix `who` tells apart shows that overlap. Both kinds are
    // asked for under "wheel", but interstitials are reported under "interstitial".
    void Show(bool rewarded, const std::string& who = "") {
        const auto show = rewarded ? &AdvertisingManager::ShowRewardedAd : &AdvertisingManager::ShowInterstitialAd;
        const auto onComplete = [=, this] { m_heard.push_back(who + "complete"); };
        const auto onClosed = [=, this](bool paid) { m_heard.push_back(who + (paid ? "closed" : "cut short")); };
        (*m_ads.*show)(m_owner, onComplete, "wheel", onClosed);
    }
    // Count matches the beginning of a line, so a placement that merely starts with this text
    // would be counted too.
    int Reports(const std::string& placement) {
        return m_services.analytics.Count("event ad_was_shown placement=" + placement);
    }

    BuildSettings m_settings;
    RecordingAds m_sdk;
    // Declared after m_settings and m_sdk, which its networks are built from, so that it is
    // destroyed before them.
    std::optional<AdvertisingManager> m_ads;
    engine::Lifetime m_owner;
    Lines m_heard;
};

TEST_F(AdvertisingTest, FirstRequestsGoOut51FramesAfterASlowStart) {
    // The answer to Start is held for all 500 frames. The count of 51 begins only when it arrives,
    // so the frames already spent waiting do not shorten it.
    m_sdk.slow = true;
    StartAds(500);
    EXPECT_EQ(m_sdk.appKey, "app-key");
    EXPECT_EQ(m_sdk.consent, true);
    EXPECT_FALSE(Logged("app-key"));

    m_sdk.Answer();
    Update(50);
    EXPECT_THAT(m_sdk.requested, IsEmpty());
    Update();
    EXPECT_THAT(m_sdk.requested, ElementsAre("video", "break"));
    EXPECT_FALSE(m_ads->IsRewardedAdReady());

    // Answers the two requests. With both ads loaded, 1000 further frames bring no third request.
    m_sdk.Answer();
    Update(1000);
    EXPECT_TRUE(m_ads->IsRewardedAdReady() && m_ads->IsInterstitialAdReady());
    EXPECT_EQ(m_sdk.requested.size(), 2u);
}

TEST_F(AdvertisingTest, AfterAFailedStartAShowIsReportedOnceAndNeverAnswered) {
    m_sdk.failsToStart = true;
    StartAds(1000);
    // The show is reported once, against twice for an ad that really plays, and neither callback
    // is called.
    Show(true);
    Update(10);
    EXPECT_THAT(m_sdk.requested, IsEmpty());
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_EQ(Reports("wheel"), 1);
}

TEST_F(AdvertisingTest, FailedRequestsAreRetriedEvery300Frames) {
    // Without a placement id interstitials are never requested, which leaves only "video" to
    // count.
    m_settings.interstitialPlacementId.clear();
    m_sdk.failsRequests = true;
    StartAds();
    // The first request failed on frame 51. Frames 52 to 350 stay quiet, and frame 351 asks again.
    Update(299);
    EXPECT_THAT(m_sdk.requested, ElementsAre("video"));
    Update();
    EXPECT_THAT(m_sdk.requested, ElementsAre("video", "video"));

    m_sdk.failsRequests = false;
    // One retry succeeds 300 frames later and ends the retrying: two failed requests and a good
    // one make three.
    Update(1000);
    EXPECT_EQ(m_sdk.requested.size(), 3u);
    EXPECT_TRUE(m_ads->IsRewardedAdReady());
    EXPECT_FALSE(m_ads->IsInterstitialAdReady());
}

TEST_F(AdvertisingTest, EveryEndingAnswersTheCallerAndLoadsTheNextAd) {
    // A rewarded ad pays only if the SDK rewarded it, while an interstitial pays by closing
    // without an error. "complete" follows "closed" only when the ad paid.
    const struct {
        bool rewarded;
        Ending ending;
        Lines heard;
    } cases[] = {
        {true, Ending::Reward, {"closed", "complete"}},
        {true, Ending::NoReward, {"cut short"}},
        {true, Ending::Error, {"cut short"}},
        {false, Ending::Error, {"cut short"}},
        {false, Ending::NoReward, {"closed", "complete"}},
    };
    StartAds();
    // Set only after StartAds, so both ads are already loaded when the first round begins.
    m_sdk.slow = true;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const std::string placement = each.rewarded ? "video" : "break";
        m_services.analytics.lines.clear();
        m_sdk.requested.clear();
        m_sdk.ending = each.ending;

        Show(each.rewarded);
        Update(5);
        EXPECT_EQ(m_sdk.shown.back(), "ad:" + placement);
        // A show uses up the loaded ad of its own kind only, so in the interstitial rounds the
        // rewarded ad stays ready.
        EXPECT_EQ(m_ads->IsRewardedAdReady(), !each.rewarded);
        m_sdk.Answer();
        EXPECT_THAT(m_heard, IsEmpty()) << "the game is only called from its own update";
        Update(5);
        EXPECT_EQ(std::exchange(m_heard, {}), each.heard);
        // One report comes from asking for the ad and one more from its being shown, hence two for
        // each round, failed endings included.
        EXPECT_EQ(Reports(each.rewarded ? "wheel" : "interstitial"), 2);
        EXPECT_THAT(m_sdk.requested, ElementsAre(placement));
        // Answers the request for the next ad. Without this, the next round of the same kind would
        // have nothing to show.
        m_sdk.Answer();
    }
}

TEST_F(AdvertisingTest, WhatAFailedAdSaysLaterDoesNotEndTheNextOne) {
    StartAds();
    m_sdk.ending = Ending::Error;
    Show(true);
    Update();
    // A copy, because the next show overwrites lastShowing.
    const auto failed = m_sdk.lastShowing;

    m_sdk.slow = true;
    Show(true);
    Update();
    // The second ad is still playing here. If these late calls were taken for its own, "closed"
    // and "complete" would be heard as well.
    failed.rewarded();
    failed.closed();
    Update();
    EXPECT_THAT(m_heard, ElementsAre("cut short"));
}

TEST_F(AdvertisingTest, ANewShowReplacesAnUnfinishedOneButNotOneThatIsBeingAnswered) {
    StartAds();
    m_sdk.slow = true;
    Show(true, "first ");
    Update();
    Show(false, "second ");
    Update();
    m_sdk.slow = false;
    // Releases the endings of both ads, the first one's included. Only the second caller hears
    // anything, since its show replaced the first.
    m_sdk.Answer();
    Update();
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("second closed", "second complete"));

    const auto showNext = [this](bool /*paid*/) { Show(false, "next "); };
    const auto pay = [this] { m_heard.push_back("paid"); };
    // The new show is asked for from inside the closed callback, before "paid" has been called.
    // The reward must still be given, and only then does the next ad run.
    m_ads->ShowRewardedAd(m_owner, pay, "wheel", showNext);
    Update(2);
    EXPECT_THAT(m_heard, ElementsAre("paid", "next closed", "next complete"));
}

TEST_F(AdvertisingTest, NobodyWhoIsGoneIsCalled) {
    StartAds();
    m_sdk.slow = true;
    Show(true);
    Update();
    // Renewing the lifetime cuts off the callbacks tied to it, yet the ad still counts as shown in
    // the reports.
    m_owner.Renew();
    m_sdk.Answer();
    Update();
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_EQ(Reports("wheel"), 2);

    Show(false);
    Update();
    // The manager goes while its ad is still playing. The SDK's late answer must then reach
    // nothing, not even the log.
    m_ads.reset();
    const std::size_t linesBefore = m_driver.LogLines().size();
    m_sdk.Answer();
    EXPECT_EQ(m_driver.LogLines().size(), linesBefore);
}

TEST_F(AdvertisingTest, ABannerAskedForEarlyComesFromTheHighestNetworkOnceItIsReady) {
    // Its banner is as high as its priority, so HeightBanner tells which network was chosen. Both
    // instances watch the same flag and become ready together.
    struct Banners : IAdsNetwork {
        Banners(int priority, const bool& isReady) : IAdsNetwork(TypeAdsNetwork::None), ready(isReady) {
            SetPriority(priority);
        }
        bool IsInterstitialAdReady() const override { return false; }
        bool IsRewardedAdReady() const override { return false; }
        void ShowInterstitialAd(ClosedCallback) override {}
        void ShowRewardedAd(ClosedCallback) override {}
        bool IsBannerAdReady() const override { return ready; }
        engine::Vec2 GetSizeBanner() const override { return {320, Priority()}; }
        const bool& ready;
    };
    bool ready = false;
    std::vector<std::unique_ptr<IAdsNetwork>> networks;
    // The lower priority comes first, so simply taking the first ready network would give 50 and
    // not 90.
    for (const int priority : {50, 90}) networks.push_back(std::make_unique<Banners>(priority, ready));
    m_ads.emplace(std::move(networks));

    m_ads->ShowBanner();
    Update();
    EXPECT_EQ(m_ads->HeightBanner(), 0);
    ready = true;
    Update();
    EXPECT_EQ(m_ads->HeightBanner(), 90);
    m_ads->HideAllBanners();
    Update();
    EXPECT_EQ(m_ads->HeightBanner(), 0);
}

}  // namespace
