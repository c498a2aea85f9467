/*
 * Checks when a level start brings a full-screen ad and what the player gets for it. Reach writes
 * the level, the case and the count of levels since the last ad into the profile; the test then
 * starts a level and looks at the list of shown ads, the reward dialog, the coins and the count.
 * The game starts once in the constructor, so the later level starts only change the level. A
 * count of 3 in the first case means that an ad is due on the next level.
 */
#include "core/dialog/Dialog.h"
#include "online/ads/AdvertisingManager.h"
#include "tests/table/TableTest.h"

namespace {

using enum DialogTypes;

class InterstitialTest : public TableTest {
protected:
    InterstitialTest() {
        // With no coins at the start, whatever the profile holds later in the ad tests was paid by
        // an ad.
        Start({.attributes = R"(coins="0" time_from_offer="0" free_spin_time_left="9000")"});
        m_driver.Wait(2);  // For the first ads to load.
    }

    /// The profile is changed where it stands, since the player goes from level to level without leaving.
    static void Reach(int level, int investigation, int levelsWithoutAd = 0) {
        Profile().SetFlag("linear_level_stars_mode", std::to_string(level));
        Profile().SetFlag("active_investigation", std::to_string(investigation));
        Profile().SetFlag("levels_without_ad", std::to_string(levelsWithoutAd));
    }

    /// Starts the level and sees whether an ad follows its countdown.
    bool LevelBringsAnAd() {
        // The list of shown ads keeps growing through a test, so only an increase during this
        // level counts.
        const std::size_t shownBefore = m_services.ads.shown.size();
        StartLevel({{"7_clubs"}});
        m_driver.Wait(4);
        const bool shown = m_services.ads.shown.size() > shownBefore;
        // An ad that ends in an error is still reported as shown. No dialog follows it, so the
        // wait runs out and closing the dialog is skipped.
        if (shown && m_driver.WaitUntil([] { return App().GetDialog(INTERSTITIAL_AD_REWARD_DIALOG) != nullptr; })) {
            m_driver.Wait(1);
            m_driver.Tap(*App().GetDialog(INTERSTITIAL_AD_REWARD_DIALOG)->GetObject().FindBelow("button_continue"));
            m_driver.Wait(2);
        }
        return shown;
    }
};

TEST_F(InterstitialTest, EveryFourthLevelInTheFirstCaseAndEveryThirdLaterBringsAnAd) {
    for (const auto& [investigation, every] : {std::pair{1, 4}, std::pair{2, 3}}) {
        Reach(25, investigation);
        std::string pattern;
        // Two full rounds are played: eight levels give "...A...A" in the first case, six give
        // "..A..A" in the second. The second round proves that the count starts over after an ad.
        for (int level = 0; level < 2 * every; ++level) pattern += LevelBringsAnAd() ? 'A' : '.';
        EXPECT_EQ(pattern, std::string(every - 1, '.') + 'A' + std::string(every - 1, '.') + 'A') << investigation;
    }
}

TEST_F(InterstitialTest, TheAdPaysFiftyCoinsOnceHoweverOftenContinueIsPressed) {
    Reach(25, 1, 3);
    StartLevel({{"7_clubs"}});
    m_driver.Wait(4);
    EXPECT_EQ(m_services.ads.shown.size(), 1);
    EXPECT_EQ(Profile().GetFlag("levels_without_ad"), "0");
    ASSERT_TRUE(m_driver.WaitUntil([] { return App().GetDialog(INTERSTITIAL_AD_REWARD_DIALOG) != nullptr; }));
    m_driver.Wait(1);
    Dialog& dialog = *App().GetDialog(INTERSTITIAL_AD_REWARD_DIALOG);
    const engine::Object& button = *dialog.GetObject().FindBelow("button_continue");
    m_driver.Tap(button);
    m_driver.Wait(0.3);
    // Pressed again 0.3 seconds later. As the coins began at zero, a second payment would show as
    // double the amount.
    m_driver.Tap(button);
    m_driver.Wait(3);
    EXPECT_TRUE(App().m_dialogs.empty());
    EXPECT_EQ(Profile().m_coins, Globals::gInterstitialAdCoinsCount);
    EXPECT_TRUE(Table().m_activeBoard) << "the level goes on";
}

TEST_F(InterstitialTest, NoAdBeforeLevelTwentyOrForThoseWhoBought) {
    // Here and below the count is already at 3, so only the low level, and then the purchase, can
    // hold the ad back.
    Reach(19, 1, 3);
    EXPECT_FALSE(LevelBringsAnAd());

    Reach(25, 1, 3);
    Profile().SaveWasRealPurchaseInfo("com.zarnivo.coins1");
    EXPECT_FALSE(LevelBringsAnAd());
    EXPECT_EQ(Profile().GetFlag("levels_without_ad"), "3") << "the count stops";
}

TEST_F(InterstitialTest, ALessonDueOnTheLevelGoesFirst) {
    Reach(25, 1, 3);
    // Makes the lesson about chains due, which the chained card below then calls for.
    Profile().SetFlag("tutor_chain", "");
    const std::size_t shownBefore = m_services.ads.shown.size();
    StartLevel({{"random_card_chain", -300}, {"7_clubs", 300}});
    m_driver.Wait(4);
    EXPECT_EQ(m_services.ads.shown.size(), shownBefore) << "the chain's lesson is waiting";
    // The count goes from 3 to 4 instead of back to 0, because no ad was shown.
    EXPECT_EQ(Profile().GetFlag("levels_without_ad"), "4") << "the ad comes with a later level";
}

TEST_F(InterstitialTest, AFailedOrMissingAdPaysNothingAndThePlayGoesOn) {
    // Set after the constructor has waited for loading, so one ad is ready already. That one is
    // shown and ends in an error, and no other can load after it.
    m_services.ads.ending = RecordingAds::Ending::Error;
    m_services.ads.failsRequests = true;
    Reach(25, 1, 3);
    EXPECT_TRUE(LevelBringsAnAd()) << "the one that had loaded";
    m_driver.Wait(2);
    EXPECT_FALSE(App().GetDialog(INTERSTITIAL_AD_REWARD_DIALOG));
    EXPECT_EQ(Profile().m_coins, 0);

    // Sets the count to 3 again, so that an ad is due and only the lack of a loaded one can stop
    // it.
    Reach(25, 1, 3);
    EXPECT_FALSE(LevelBringsAnAd()) << "none has loaded since";
    EXPECT_EQ(Profile().GetFlag("levels_without_ad"), "4");
    // The eight lets the only card on the table be taken. That clears the level, so the win dialog
    // proves that the tap arrived.
    SetOpenCard("8_hearts");
    TapCard("7_clubs");
    EXPECT_TRUE(m_driver.WaitUntil([] { return App().GetDialog(WIN_DIALOG) != nullptr; })) << "the table takes taps";
}

}  // namespace
