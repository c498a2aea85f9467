/*
 * Plays the daily reward panel inside the store of a running game, with recorded ads in place of
 * real ones. A tap on the first slot shows an ad, its reward pays the prize and moves the chain
 * on, and the panel then slides to the next slot. The tests follow that path through the chain,
 * repeated presses, failed ads, restarts and midnight, comparing slots, chain and profile.
 */
#include "core/app/GameApp.h"
#include "dialogs/daily/DailyReward.h"
#include "dialogs/daily/DailyRewardItem.h"
#include "dialogs/daily/DailyRewardPanel.h"
#include "online/ads/AdvertisingManager.h"
#include "story/map/MapBoard.h"
#include "tests/dialogs/store/EconomyTest.h"

namespace {

using enum DialogTypes;
using Ending = RecordingAds::Ending;

class DailyPanelTest : public EconomyTest {
protected:
    // Throws when the dialog does not come, which ends the whole test; a fatal assertion would
    // only leave this helper and let the caller go on with a null store.
    void OpenStore() {
        m_driver.Tap("button_coins");
        m_store = WaitForDialog(STORE_DIALOG);
        if (!m_store) throw playtest::Failure("the store did not open");
        m_driver.Wait(0.5);
    }

    /// The slot that is shown first.
    DailyRewardItem& FirstSlot() const {
        // Slots are compared by local x, not by their order in the scene. At least one must be
        // shown, since the result is dereferenced.
        DailyRewardItem* first = nullptr;
        for (auto* item : m_store->GetObject().GetAllBelow<DailyRewardItem>()) {
            if (item->IsShown() &&
                (!first || item->GetObject().LocalPosition().x < first->GetObject().LocalPosition().x))
                first = item;
        }
        return *first;
    }

    /// Shown, and inside the panel's window of three.
    int SlotsInView() const {
        int count = 0;
        for (const auto* item : m_store->GetObject().GetAllBelow<DailyRewardItem>()) {
            // Centres at -246, 0 and 246 lie in the window; the next slot, at 492, does not.
            count += item->IsShown() && std::abs(item->GetObject().LocalPosition().x) <= kSlotPitch;
        }
        return count;
    }

    static constexpr float kSlotPitch = 246;

    void TapWatchAd() { m_driver.Tap(*FirstSlot().GetObject().FindBelow("view_ad")); }

    // Asks the app each time, so the chain is the current one after a restart too.
    static const DailyReward& Chain() { return App().DailyReward(); }

    // Set by OpenStore, which must therefore run before the slot helpers.
    Dialog* m_store = nullptr;
};

TEST_F(DailyPanelTest, TheFiveClaimsPayEachPrizeOnceAndLockTheNext) {
    StartAt(5, R"(coins="0")");
    OpenStore();
    // The last prize is drawn at random, so its name and the stock are noted before anything is
    // claimed.
    const std::string booster = Chain().Rewards()[4]->m_boosterName;
    const int boostersBefore = Profile().GetBoosterCount(booster);
    for (int claim = 0; claim < DailyReward::kChainLength; ++claim) {
        ASSERT_TRUE(FirstSlot().GetObject().FindBelow("view_ad")->IsActiveInScene()) << "claim " << claim;
        TapWatchAd();
        m_driver.Wait(0.3);
        EXPECT_EQ(Chain().ActivItemId(), claim + 1);
        // True stands for an ad being ready, so only the new lock can hold the sign back.
        EXPECT_FALSE(Chain().IsHaveRewardedItemReadyToShow(true));
        if (claim == 3) {
            // Checked at once, because the unlimited hearts run down while the test is away.
            EXPECT_NEAR(Profile().m_unlimitedHeartsTimeLeft, 15 * 60, 1);
        }
        m_driver.Wait(1.5);
        // What remains is the unclaimed prizes and the come-tomorrow slot, at most three in view:
        // 3, 3, 3, 2, 1 over the claims.
        EXPECT_EQ(SlotsInView(), std::min(3, DailyReward::kChainLength - claim)) << "claim " << claim;
        m_driver.Away(DailyReward::kUnlockTime);
        m_driver.Wait(1);
    }
    // The three coin prizes, 100 + 150 + 200; the other two pay hearts and a booster.
    EXPECT_EQ(Profile().m_coins, 450);
    EXPECT_EQ(Profile().GetBoosterCount(booster), boostersBefore + 1);
    EXPECT_EQ(m_services.ads.shown.size(), 5);
    EXPECT_TRUE(FirstSlot().IsLastItem()) << "only the come-tomorrow slot is left";
    EXPECT_FALSE(App().m_mapBoard->m_buttonCoinsHudSign->IsActive());
}

TEST_F(DailyPanelTest, ASecondPressDuringTheClaimIsRefused) {
    StartAt(5, R"(coins="0")");
    OpenStore();
    // Slot and prize are held from before the claim, so the repeats below go to the same ones
    // after the chain may have moved.
    DailyRewardItem& slot = FirstSlot();
    const DailyReward::Prize prize = slot.Prize();
    TapWatchAd();
    m_driver.Wait(0.25);
    ASSERT_TRUE(prize->m_inGiveRewardProccess);
    // The press that waited, and the ad's reward a second time.
    slot.HandleButtonPress(*slot.GetObject().FindBelow("view_ad"));
    slot.GiveReward(prize);
    m_driver.Wait(2);
    EXPECT_EQ(Profile().m_coins, 100);
    EXPECT_EQ(Chain().ActivItemId(), 1);
    EXPECT_EQ(m_services.ads.shown.size(), 1);
}

TEST_F(DailyPanelTest, AnAdClosedEarlyOrFailedPaysNothingAndBlocksNothing) {
    StartAt(5, R"(coins="0")");
    for (const Ending ending : {Ending::NoReward, Ending::Error}) {
        m_services.ads.ending = ending;
        OpenStore();
        TapWatchAd();
        m_driver.Wait(2);
        EXPECT_EQ(Profile().m_coins, 0);
        EXPECT_EQ(Chain().ActivItemId(), 0);
        m_driver.Wait(6);  // For the next ad to load.
        EXPECT_TRUE(FirstSlot().GetObject().FindBelow("view_ad/available")->IsActiveInScene()) << "still claimable";
        // The next turn opens the store again, so it must be closed here.
        Press(*m_store, "button_close");
        EXPECT_TRUE(AllClosed());
        m_driver.Wait(1);  // For the dark fade to clear and give the coins back to the HUD.
    }
    m_services.ads.ending = Ending::Reward;
    OpenStore();
    TapWatchAd();
    m_driver.Wait(2);
    EXPECT_EQ(Profile().m_coins, 100);
}

TEST_F(DailyPanelTest, WithoutAnAdTheButtonAsksForNone) {
    // Set before the game starts, so that no ad is loaded by the time the store opens.
    m_services.ads.failsRequests = true;
    StartAt(5, R"(coins="0")");
    OpenStore();
    EXPECT_FALSE(App().m_advertisingManager->IsRewardedAdReady());
    EXPECT_TRUE(FirstSlot().GetObject().FindBelow("view_ad/unavailable")->IsActiveInScene());
    TapWatchAd();
    m_driver.Wait(2);
    EXPECT_EQ(m_services.ads.shown.size(), 0) << "nothing is asked without an ad to show";
    EXPECT_EQ(Profile().m_coins, 0);
    Press(*m_store, "button_close");
    EXPECT_TRUE(AllClosed());
}

TEST_F(DailyPanelTest, TheChainKeepsItsTimeAcrossRestartsAndMidnight) {
    StartAt(5, R"(coins="0")");
    OpenStore();
    TapWatchAd();
    m_driver.Wait(2);
    Restart(400);
    EXPECT_EQ(Chain().ActivItemId(), 1);
    // About 500 s left after 400 s away shows that the lock runs on while the game is closed.
    EXPECT_NEAR(Chain().TimeToUnlockActivItem(), 500, 4);
    m_driver.Away(600);
    m_driver.Wait(1);
    // The 600 s away exceed what was left, and the countdown stops at zero instead of going
    // negative.
    EXPECT_EQ(Chain().TimeToUnlockActivItem(), 0);
    EXPECT_EQ(Profile().m_coins, 100) << "paid once, whatever the restarts";

    const double toMidnight = Chain().TimeToGenerating();
    Restart(toMidnight + 60);
    EXPECT_EQ(Chain().ActivItemId(), 0) << "a fresh chain after midnight";
    // The new countdown is a full day less the minute past midnight, with another minute of slack.
    EXPECT_GT(Chain().TimeToGenerating(), 86400 - 120);
    EXPECT_EQ(Chain().TimeToUnlockActivItem(), 0);
}

TEST_F(DailyPanelTest, AnOpenStoreFillsItsPanelAnewAtMidnight) {
    StartAt(5, R"(coins="0")");
    OpenStore();
    TapWatchAd();
    m_driver.Wait(2);
    ASSERT_EQ(FirstSlot().Prize()->m_count, 150);
    const DailyReward::Prize shown = FirstSlot().Prize();

    // Moves only the chain to midnight, with no frame for the panel, so slot and chain disagree
    // for a moment.
    App().DailyReward().Update(Chain().TimeToGenerating());
    EXPECT_EQ(shown->m_count, 150) << "the slot's prize lives on until the panel rebuilds";
    m_driver.Wait(1);
    // The slot must hold the chain's own new prize, since a claim is matched against that.
    EXPECT_EQ(FirstSlot().Prize(), Chain().Rewards()[0]);
    EXPECT_EQ(FirstSlot().Prize()->m_count, 100);
}

}  // namespace
