#include "core/store/OfferInfo.h"
#include "tests/play/GameTest.h"

namespace {

const std::string kShop = "com.zarnivo.";

using OffersTest = GameTest;

TEST_F(OffersTest, TriggerPicksTheOfferThatIsDue) {
    const struct {
        int level;
        std::string bought, lastOffer;
        double offerClock, lowCoinsClock;
        std::string expected;
    } cases[] = {
        {11, "", "", 99999, 0, ""},
        {12, "", "", 10799, 0, ""},
        {12, "", "", 10800, 0, "starterkit"},
        {12, "", "starterkit", 10800, 0, "sale1"},
        {12, "", "sale1", 10800, 0, "sale2"},
        {12, "", "sale3", 10800, 0, "sale3"},
        {12, "coins4", "", 18000, 18000, ""},
        {12, "coins4", "", 17999.9, 20000, ""},
        {12, "coins4", "", 18000, 18001, "storeoffer4"},
        {12, "unlimitedhearts", "", 18000, 18001, "storeoffer1"},
        {12, "unknown", "", 18000, 18001, ""},
    };
    Start();
    for (const auto& given : cases) {
        App().DisableActiveOffer();
        User& user = Profile();
        user.SetFlag("linear_level_stars_mode", std::to_string(given.level));
        user.SetFlag("rp0", given.bought.empty() ? "" : kShop + given.bought + "_1");
        user.SetFlag("last_offer", kShop + given.lastOffer);
        user.m_ingameTimeFromLastOffer = given.offerClock;
        user.m_lowCoinsCountTime = given.lowCoinsClock;
        App().CreateOfferIfNeed();
        EXPECT_EQ(Globals::gActiveOffer ? Globals::gActiveOffer->m_sku : kShop, kShop + given.expected)
            << "case " << &given - cases;
    }
    EXPECT_EQ(Profile().m_lowCoinsCountTime, 0) << "an unknown purchase starts the wait afresh";
}

TEST_F(OffersTest, OfferRunsOutWhileAwayAndStaysUntilItIsEnded) {
    Start({.flags = {{"active_offer", kShop + "storeoffer5|120"}}});
    Restart(600);
    const std::shared_ptr<OfferInfo> offer = Globals::gActiveOffer;
    ASSERT_TRUE(offer);
    EXPECT_LT(offer->m_workTimeLeft, -480);
    EXPECT_TRUE(offer->m_needCreateOfferDialog);
    EXPECT_EQ(offer->m_addCoinsCount, 35000);
    EXPECT_EQ(offer->m_headerText, App().GetGameText(35));

    App().DisableActiveOffer();
    Restart();
    EXPECT_FALSE(Globals::gActiveOffer);
    EXPECT_EQ(Profile().GetFlag("last_offer"), offer->m_sku);
    EXPECT_EQ(m_services.analytics.Count("event offer_disabled offer_name=" + offer->m_sku), 1);
}

TEST_F(OffersTest, SavedFormHoldsWholeSeconds) {
    Start({.flags = {{"active_offer", "one|too|many"}}});
    EXPECT_FALSE(Globals::gActiveOffer);

    OfferInfo offer("", true);
    ASSERT_TRUE(offer.TryLoadFromStr(kShop + "sale2|-37"));
    EXPECT_TRUE(offer.IsNeedOfferDialog());
    EXPECT_EQ(offer.m_procentsText, "40" + App().GetGameText(103));
    offer.m_workTimeLeft = 86399.9;
    EXPECT_EQ(offer.GetSerializedString(), kShop + "sale2|86399");
    offer.m_workTimeLeft = -3e9;
    EXPECT_EQ(offer.GetSerializedString(), kShop + "sale2|-2147483648");
}

}  // namespace
