/*
 * Reads what AnalyticsRealization reports, line by line, from the recorder in m_services. The
 * tests start the game, change the profile or the tallies of spending, trigger a report and
 * compare the exact lines. TakeLines empties the record as it returns it, so calling it before a
 * step keeps earlier lines out of the comparison.
 */
#include "online/analytics/AnalyticsRealization.h"
#include "platform/shared/LoggedServices.h"
#include "tests/play/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public GameTest {
protected:
    std::vector<std::string> TakeLines() { return std::exchange(m_services.analytics.lines, {}); }
};

TEST_F(AnalyticsTest, EachRunStartsTheServicesOnceWithTheirKeys) {
    // The keys have to be in the settings before Start, which passes them on to the services.
    m_driver.Settings().analyticsAppId = "app-id";
    m_driver.Settings().analyticsSecretKey = "secret";
    m_driver.Settings().attributionToken = "token";
    Start();
    AnalyticsRealization::CustomEvent("spend_stars");
    EXPECT_EQ(m_services.analytics.lines.front(), "start");
    EXPECT_EQ(m_services.analytics.Count("start"), 1);
    EXPECT_EQ(m_services.analytics.appId, "app-id");
    EXPECT_EQ(m_services.analytics.secretKey, "secret");
    EXPECT_THAT(m_services.attribution.tokens, ElementsAre("token"));

    Restart();
    // The recorder outlives the restart, so the second run's line is added to the first's.
    EXPECT_EQ(m_services.analytics.Count("start"), 2);
}

TEST_F(AnalyticsTest, TheDesktopLogsReportsButNoKeys) {
    platform::LoggedAnalytics analytics;
    // All three secrets begin with "hush", so a single search of the log covers them.
    analytics.Start("hush-id", "hush-key");
    analytics.Event("offer_enabled", {{"offer_name", "small"}});
    platform::LoggedAttribution().TrackEvent("hush-token");
    EXPECT_TRUE(Logged("offer_enabled offer_name=small"));
    EXPECT_TRUE(Logged("Attribution"));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(AnalyticsTest, ALevelsEndReportsTheInventoryAndWhatWasSpentAndEarned) {
    Start({.attributes = R"(coins="900")", .flags = {{"ad_shown_count", "4"}}});
    int count = 0;
    for (const char* booster : {"comboshield", "rocket", "undo", "joker", "joker_start", "buy_5_cards"}) {
        // Adds the difference to what the profile already holds, so the boosters end at 1 to 6
        // whatever they started with.
        Profile().ChangeBoosterCount(booster, ++count - Profile().GetBoosterCount(booster));
    }
    Profile().m_hearts = 2;
    // Left over from before the level. The start of the level must clear it, or the last line
    // would also list spent.joker=70.
    Globals::gSpendInLevelResources["joker"] = 70;
    TakeLines();

    AnalyticsRealization::StartProgressionEvent("1_7");
    Profile().ChangeCoinsCount(-100, "undo");
    // The 35 coins are only reported here, not added: the inventory shows 900 - 100 = 800. The
    // rocket is in the inventory event but has no property of its own.
    AnalyticsRealization::EndProgressionEvent("1_7", true, 35);
    EXPECT_THAT(
        TakeLines(),
        ElementsAre("level 1_7 started", "purchase undo (undo) x1 for 100 coins", "event in_app_purchase purchase=undo",
                    "event inventory_count coins=800 hearts=2 comboshield=1 rocket=2 undo=3 joker=4 "
                    "joker_start=5 buy_5_cards=6",
                    "property coins=800", "property hearts=2", "property comboshield=1", "property undo=3",
                    "property joker=4", "property joker_start=5", "property buy_5_cards=6", "property ad_shown_count=4",
                    "level 1_7 won spent.coins=100 spent.undo=100 earned.coins=35"));

    // A lost level earns 0 whatever is passed in. Level 1_8 was never started, so the absence of
    // spent entries shows that the end of 1_7 cleared the tally.
    AnalyticsRealization::EndProgressionEvent("1_8", false, 35);
    EXPECT_EQ(TakeLines().back(), "level 1_8 lost earned.coins=0");
}

TEST_F(AnalyticsTest, SwitchedOffItSendsAndClearsNothingButStillCountsTheTutorial) {
    Start();
    TakeLines();
    AnalyticsRealization::m_needSendEvents = false;
    Profile().ChangeCoinsCount(-10, "undo");
    AnalyticsRealization::SetUserLevel(3);
    AnalyticsRealization::SetUserInvestigationAndScene();
    AnalyticsRealization::EndProgressionEvent("1_1", true, 5);
    EXPECT_THAT(TakeLines(), IsEmpty());
    // The tally keeps growing while sending is off, and the end of a level does not clear it.
    EXPECT_EQ(Globals::gSpendInLevelResources["undo"], 10);

    const auto linesOfSteps = [this](int steps) {
        for (int i = 0; i < steps; ++i) AnalyticsRealization::NextTutorialStep();
        return TakeLines();
    };
    // The first step is preceded by -1, and step 25 is followed by -2. The 22 steps between the
    // outer checks are 3 to 24, with one line each.
    EXPECT_THAT(linesOfSteps(2), ElementsAre("tutorial -1", "tutorial 1", "tutorial 2"));
    EXPECT_THAT(App().m_tutorialStepsToSend, ElementsAre(0, 1));
    EXPECT_EQ(linesOfSteps(22).size(), 22u);
    EXPECT_THAT(linesOfSteps(2), ElementsAre("tutorial 25", "tutorial -2", "tutorial 26"));
}

}  // namespace
