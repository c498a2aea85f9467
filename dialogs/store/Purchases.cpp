/*
 * Credits a bundle to the profile and then brings the open screens into line with it. The product
 * id finds the bundle, and the bundle's name decides what is credited and which dialogs close. The
 * refresh of the board and the level start dialog comes after the crediting, so that they can pick
 * up the new counts.
 */
#include "dialogs/store/Purchases.h"

#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/dialog/Dialog.h"
#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "core/store/RealPurchase.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "dialogs/level/LevelStartDialog.h"
#include "table/GameBoard.h"

namespace {

constexpr std::string_view kStartBoosters[] = {"comboshield", "rocket", "joker_start"};
constexpr std::string_view kTableBoosters[] = {"undo", "joker", "buy_5_cards"};

// A dialog that is absent or already closing is left alone, so its Close is not run a second time.
void CloseIfOpen(DialogTypes type) {
    if (Dialog* dialog = App().GetDialog(type); dialog && !dialog->m_onClose) dialog->Close(0);
}

void CreditBundle(const RealPurchase& bundle, int addCoins) {
    User& user = Profile();
    // The count goes to each booster in the list, not to the list as a whole: a count of 2 adds
    // two of each of the three, six in total.
    for (const std::string_view booster : kStartBoosters)
        user.ChangeBoosterCount(booster, bundle.m_levelStartBoostersCount);
    for (const std::string_view booster : kTableBoosters) user.ChangeBoosterCount(booster, bundle.m_gameBoostersCount);
    // A plain sum of two large ints could overflow, which is undefined in C++.
    user.ChangeCoinsCount(SaturatingAdd(bundle.m_coinsCount, addCoins));
    if (bundle.m_heartsCount >= kHeartsAsSecondsFrom) {
        user.AddUnlimitedHeartsSeconds(bundle.m_heartsCount);
    } else {
        user.ChangeHeartsCount(bundle.m_heartsCount);
    }
    // The bundle does not tell which dialog sold it, so both are tried.
    CloseIfOpen(DialogTypes::STORE_DIALOG);
    CloseIfOpen(DialogTypes::OFFER_DIALOG);
}

}  // namespace

void CommonFunctions::WasRealPurchase(std::string_view sku, std::string_view /*purchaseId*/, int addCoins) {
    User& user = Profile();
    user.SaveWasRealPurchaseInfo(sku);
    user.EnableLucky(kLuckyLevelsAfterPurchase);

    const RealPurchase* bundle = GetRealPurchaseBySKU(sku);
    if (!bundle) {
        // Reported by the lookup.
    } else if (bundle->m_name == "unlimitedhearts") {
        user.AddUnlimitedHeartsSeconds(bundle->m_heartsCount);
        CloseIfOpen(DialogTypes::BUY_HEARTS_DIALOG);
    } else if (bundle->m_name == "storeoffer" || bundle->m_name == "offer") {
        CreditBundle(*bundle, addCoins);
    } else {
        myassert(false, "a bundle of an unknown kind");
    }

    if (BaseBoard* board = App().GetActiveBoard()) {
        board->UpdateHudTexts(false);
        if (board == App().m_gameBoard.Get()) App().m_gameBoard->InitNeedLucky();
    }
    // The cast gives null for an absent dialog as well as for one of another type, so one test
    // covers both.
    if (auto* levelStart = dynamic_cast<LevelStartDialog*>(App().GetDialog(DialogTypes::LEVEL_START_DIALOG))) {
        levelStart->UpdateBoostersCountAfterPurchase();
    }
    // An offer for another product keeps running.
    if (Globals::gActiveOffer && Globals::gActiveOffer->m_sku == sku) App().DisableActiveOffer();
}
