/*
 * Checks what purchases and offers do to the profile, both through the purchase call itself and by
 * taps in the store, offer and hearts dialogs. StartAt plants coins, hearts and flags,
 * WaitForDialog hands over the open dialog, and the buy button then credits the player and closes
 * it. The running offer is shared through Globals::gActiveOffer and stored in the active_offer
 * flag as a name and the seconds left, so the tests look at both. Amounts in the dialogs are
 * compared as the text on screen, with a space between thousands.
 */
#include "core/store/OfferInfo.h"
#include "dialogs/store/Purchases.h"
#include "tests/dialogs/store/EconomyTest.h"
#include "tools/playtest/Sight.h"

namespace {

using enum DialogTypes;

// Products carry this prefix in the purchase call, the stored offers and the purchase record. The
// tables below leave it out.
const std::string kShop = "com.zarnivo.";

using StoreTest = EconomyTest;

TEST_F(StoreTest, ABundleIsCreditedAtOnceAndOnlyItsOwnOfferEnds) {
    // The first three fields go into the purchase. The others are what the profile must gain, with
    // boosters meaning that many of each kind and unlimited given in seconds, so 10800 is three
    // hours.
    const struct {
        std::string sku, activeOffer;
        int addCoins;
        int coins, hearts, boosters;
        double unlimited;
        bool offerEnds;
    } cases[] = {
        {"storeoffer3", "", 0, 10000, 0, 3, 10800, false},
        {"coins2", "sale1", 0, 10000, 0, 0, 0, false},
        {"storeoffer2", "storeoffer2", 2000, 6000, 5, 2, 0, true},
        {"unlimitedhearts", "", 0, 0, 0, 0, 3600, false},
    };
    StartAt(5);
    for (const auto& given : cases) {
        // The offer is global and outlives a round: coins2 leaves sale1 running, which would
        // otherwise spill into the next case.
        Globals::gActiveOffer.reset();
        if (!given.activeOffer.empty()) App().EnableOffer(kShop + given.activeOffer);
        constexpr std::array kBoosters{"undo", "joker", "buy_5_cards", "comboshield", "rocket", "joker_start"};
        std::map<std::string, int> boostersBefore;
        for (const char* booster : kBoosters) boostersBefore[booster] = Profile().GetBoosterCount(booster);
        // A copy, whereas Profile() below gives the live profile that the purchase changes.
        const ProfileData before = Profile();
        CommonFunctions::WasRealPurchase(kShop + given.sku, {}, given.addCoins);
        const User& after = Profile();
        const std::string_view what = given.sku;
        EXPECT_EQ(after.m_coins - before.m_coins, given.coins) << what;
        EXPECT_EQ(after.m_hearts - before.m_hearts, given.hearts) << what;
        // Compared exactly, which works because no time passes between the copy and this line.
        EXPECT_EQ(after.m_unlimitedHeartsTimeLeft - before.m_unlimitedHeartsTimeLeft, given.unlimited) << what;
        for (const char* booster : kBoosters) {
            EXPECT_EQ(after.GetBoosterCount(booster) - boostersBefore[booster], given.boosters) << what;
        }
        // No offer is left if the purchase ended it or if there was none. Buying coins2 while
        // sale1 runs must leave sale1 in place.
        EXPECT_EQ(Globals::gActiveOffer == nullptr, given.offerEnds || given.activeOffer.empty()) << what;
        // Still three after the fourth purchase, so the lucky levels are set anew and do not add
        // up.
        EXPECT_EQ(after.GetLuckyLevelsCount(), 3) << what;
        EXPECT_TRUE(after.IsWasRealPurchase()) << what;
    }
}

TEST_F(StoreTest, ABuyPressCreditsItsPackOnceAndClosesTheStore) {
    StartAt(5, R"(coins="700")");
    m_driver.Tap("button_coins");
    Dialog* store = WaitForDialog(STORE_DIALOG);
    ASSERT_TRUE(store);
    EXPECT_EQ(TextOf(*store, "coins_2/buy/text_label"), "3.99");
    EXPECT_EQ(TextOf(*store, "coins_5/amount"), "150 000");
    Press(*store, "coins_2/buy", 0.05);
    // A second tap 0.05 seconds after the first must do nothing. With 700 coins at the start, one
    // pack gives 10700 and two would give 20700.
    m_driver.Tap(*store->GetObject().FindBelow("coins_2/buy"));
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(Profile().m_coins, 10700);
    // The purchase time follows the underscore, so only the beginning can be compared.
    EXPECT_TRUE(Profile().GetLastPurchaseSKuAndTimestamp().starts_with(kShop + "coins2_"));
}

TEST_F(StoreTest, TheFullStoreShowsTheSixBundlesWithTheirRibbons) {
    StartAt(5);
    m_driver.Tap("button_coins");
    Dialog* store = WaitForDialog(STORE_DIALOG);
    ASSERT_TRUE(store);
    Press(*store, "button_more", 1);
    const auto rectOf = [](const engine::Object* object) { return object ? object->WorldRect() : engine::Rect{}; };
    const engine::Rect title = rectOf(store->GetObject().FindBelow("sheet/header"));
    // This is the coin counter on the map and not part of the store, so it is looked up in the
    // whole scene.
    const engine::Rect coins = rectOf(playtest::FindVisible("button_coins"));
    for (int i = 1; i <= 6; ++i) {
        const std::string panel = "offer_" + std::to_string(i);
        const engine::Rect name = rectOf(store->GetObject().FindBelow(panel + "/name"));
        EXPECT_FALSE(name.Overlaps(title) || name.Overlaps(coins))
            << panel << " is named below the title and the coins";
        EXPECT_TRUE(Shows(*store, panel + "/buy")) << panel;
        // Comparing with i == 3 also proves that the other five panels lack this ribbon. The next
        // line does the same for the sixth.
        EXPECT_EQ(Shows(*store, panel + "/popular"), i == 3) << panel;
        EXPECT_EQ(Shows(*store, panel + "/best_price"), i == 6) << panel;
    }
    // Unlimited hearts are labelled in hours and plain hearts as a count, in the same place of the
    // panel.
    EXPECT_EQ(TextOf(*store, "offer_4/contents/hearts/amount"), "6h");
    EXPECT_EQ(TextOf(*store, "offer_2/contents/hearts/amount"), "x5");
    Press(*store, "offer_6/buy");
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(Profile().GetBoosterCount("undo"), 50);
}

TEST_F(StoreTest, AnExpiredOfferIsShownOnceMoreAndTheDialogKeepsWhatItEnded) {
    // The number after the bar is the time left. Below zero, the offer ran out while the game was
    // closed.
    StartAt(14, R"(coins="100")", {{"active_offer", kShop + "sale2|-37"}});
    Dialog* dialog = WaitForDialog(OFFER_DIALOG);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Globals::gActiveOffer) << "its last showing ends it";
    EXPECT_TRUE(Shows(*dialog, "last_chance"));
    EXPECT_FALSE(Shows(*dialog, "time_left"));
    m_driver.Wait(1);
    EXPECT_EQ(TextOf(*dialog, "coins/amount"), "3 000");
    // The global offer is already gone, so the purchase has to work from what the dialog itself
    // kept: 100 coins and the offer's 3000 make 3100.
    Press(*dialog, "button_buy");
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(Profile().m_coins, 3100);

    // Neither the dialog nor the stored flag may come back, or the last chance would be given
    // again.
    Restart();
    m_driver.Wait(2);
    EXPECT_FALSE(App().GetDialog(OFFER_DIALOG));
    EXPECT_EQ(Profile().GetFlag("active_offer"), "");
}

TEST_F(StoreTest, AnAddCoinsOfferCountsItsBonusUpAndPaysIt) {
    StartAt(14, R"(coins="0")", {{"active_offer", kShop + "storeoffer1|3600"}, {"rp0", kShop + "coins1_1"}});
    Dialog* dialog = WaitForDialog(OFFER_DIALOG);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Shows(*dialog, "banner"));
    EXPECT_EQ(TextOf(*dialog, "banner_add_coins/amount"), "+1 000");
    m_driver.Wait(3);
    // The figure has counted up to include the bonus of 1000 by now, and the player, who starts
    // with none, is credited the same 3000.
    EXPECT_EQ(TextOf(*dialog, "coins/amount"), "3 000");
    Press(*dialog, "button_buy");
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(Profile().m_coins, 3000);
    EXPECT_FALSE(Globals::gActiveOffer);
}

TEST_F(StoreTest, HeartsAreBoughtWithCoinsThatAreNotSetAside) {
    StartAt(5, R"(coins="1000" hearts="5")");
    m_driver.Tap("button_hearts");
    Dialog* dialog = WaitForDialog(BUY_HEARTS_DIALOG);
    ASSERT_TRUE(dialog);
    // Of 1000 coins, 500 now count as set aside. The hearts cost 1000, so the purchase must be
    // refused although the total would cover it.
    Profile().m_coinsCredit = 500;
    Press(*dialog, "hearts_offer/button_buy");
    EXPECT_EQ(Profile().m_hearts, 5);
    EXPECT_EQ(Profile().m_coins, 1000);

    Profile().m_coinsCredit = 0;
    Dialog* store = WaitForDialog(STORE_DIALOG);
    ASSERT_TRUE(store) << "the notice sends the player to the store";
    Press(*store, "button_close", 2);
    // The hearts dialog stayed open under the store, so the same pointer serves for a second try,
    // now with all the coins free.
    Press(*dialog, "hearts_offer/button_buy");
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(Profile().m_hearts, 10);
    EXPECT_EQ(Profile().m_coins, 0);
}

}  // namespace
