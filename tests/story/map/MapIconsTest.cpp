/*
 * Plays the map with an offer and a free spin pending, and checks which dialog opens by itself and
 * what the icons show. Both tests start through StartAt, close the offer that greets them, then
 * move the clock with the driver before looking again.
 */
#include "core/store/OfferInfo.h"
#include "tests/dialogs/store/EconomyTest.h"
#include "tools/playtest/Sight.h"

namespace {

using enum DialogTypes;

using MapIconsTest = EconomyTest;

TEST_F(MapIconsTest, OneDialogOpensByItselfAtATimeAndComingBackBringsTheNext) {
    StartAt(15, R"(free_spin_time_left="0")", {{"active_offer", "com.zarnivo.sale1|7200"}});
    ASSERT_TRUE(WaitForDialog(OFFER_DIALOG));
    m_driver.Wait(2);
    EXPECT_EQ(App().m_dialogs.size(), 1) << "the wheel waits for the next pass";
    ASSERT_TRUE(playtest::FindVisible("offer_icon"));
    ASSERT_TRUE(playtest::FindVisible("roulette_icon"));

    Press(*App().GetDialog(OFFER_DIALOG), "button_close");
    ASSERT_TRUE(AllClosed());
    m_driver.Wait(2);
    m_driver.Away(30);
    EXPECT_TRUE(WaitForDialog(OFFER_DIALOG)) << "a running offer greets a returning player";
    Press(*App().GetDialog(OFFER_DIALOG), "button_close");
    ASSERT_TRUE(AllClosed());

    // With the offer gone the roulette is next in line, but it opens after another absence, not at
    // once.
    App().DisableActiveOffer();
    m_driver.Wait(1);
    EXPECT_FALSE(playtest::FindVisible("offer_icon")) << "its icon leaves with the offer";
    m_driver.Away(30);
    EXPECT_TRUE(WaitForDialog(ROULETTE_DIALOG)) << "then the free spin does";
}

TEST_F(MapIconsTest, TheIconsShowTheTimeThatIsLeft) {
    StartAt(15, R"(free_spin_time_left="5400")", {{"active_offer", "com.zarnivo.starterkit|90000"}});
    ASSERT_TRUE(WaitForDialog(OFFER_DIALOG));
    Press(*App().GetDialog(OFFER_DIALOG), "button_close");
    ASSERT_TRUE(AllClosed());
    m_driver.Wait(1);
    const auto label = [](std::string_view icon) {
        return playtest::FindVisible(std::string(icon) + "/time/text_label")->Get<engine::Label>()->Text();
    };
    // Some seconds have passed and labels round down: 90000 s is 1 day 1 hour and now reads "1d
    // 0h", while 5400 s is 1h 30m and reads "1h 29m".
    EXPECT_EQ(label("offer_icon"), "1d 0h");
    EXPECT_EQ(label("roulette_icon"), "1h 29m");
    Profile().m_timToFreeSpinLeft = 0;
    m_driver.Wait(1);
    EXPECT_EQ(label("roulette_icon"), "Spin!");
}

}  // namespace
