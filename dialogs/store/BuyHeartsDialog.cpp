/*
 * Offers hearts in two ways and carries out the one pressed. Init takes the texts and amounts from
 * the game texts, the globals and the bundle. The coin deal is settled right here in the profile,
 * while the unlimited bundle is handed to WasRealPurchase, which credits it and closes this dialog
 * by looking it up by type.
 */
#include "dialogs/store/BuyHeartsDialog.h"

#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/store/RealPurchase.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "dialogs/level/LevelFlow.h"
#include "dialogs/store/Purchases.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(BuyHeartsDialog);

namespace {

constexpr int kHeaderText = 15;
constexpr int kInfoText = 16;
constexpr int kInfoLineLength = 25;
constexpr int kOrText = 17;
constexpr int kHourText = 18;
constexpr int kCatOrder = 1;

}  // namespace

void BuyHeartsDialog::Describe(engine::Fields<BuyHeartsDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &BuyHeartsDialog::m_closeButton)
        .Add("buyHeartsButton", &BuyHeartsDialog::m_buyHeartsButton)
        .Add("buyUnlimitedHeartsButton", &BuyHeartsDialog::m_buyUnlimitedHeartsButton)
        .Add("headerTextObj", &BuyHeartsDialog::m_headerTextObj)
        .Add("infoTextObj", &BuyHeartsDialog::m_infoTextObj)
        .Add("orTextObj", &BuyHeartsDialog::m_orTextObj)
        .Add("hourTextObj", &BuyHeartsDialog::m_hourTextObj)
        .Add("heartsCountTextObj", &BuyHeartsDialog::m_heartsCountTextObj)
        .Add("cat", &BuyHeartsDialog::m_cat);
}

void BuyHeartsDialog::Init() {
    BindButtons({m_closeButton, m_buyHeartsButton, m_buyUnlimitedHeartsButton});
    CommonFunctions::SetButtonText(m_buyHeartsButton,
                                   CommonFunctions::SeparateDigits(std::to_string(Globals::gBuyHeartsCost)));
    UpdateCostStrOnButtons();
    m_headerTextObj->SetText(App().GetGameText(kHeaderText));
    m_infoTextObj->SetText(App().GetMultilineText(kInfoText, kInfoLineLength));
    m_orTextObj->SetText(App().GetGameText(kOrText));
    m_hourTextObj->SetText(App().GetGameText(kHourText));
    m_heartsCountTextObj->SetText(fmt::format("x{}", Globals::gBuyHeartsCount));
    LevelFlow::RaiseCat(*m_cat, kCatOrder);
}

// Kept apart from Init and public, so the price can be renewed without binding the buttons again.
// When no bundle is found, the button keeps its caption.
void BuyHeartsDialog::UpdateCostStrOnButtons() {
    if (const RealPurchase* bundle = CommonFunctions::GetRealPurchaseBySKU(CommonFunctions::kUnlimitedHeartsSku)) {
        CommonFunctions::SetButtonText(m_buyUnlimitedHeartsButton, bundle->m_priceStr);
    }
}

void BuyHeartsDialog::HandleButtonPress(engine::Object& gameObj) {
    User& user = Profile();
    if (&gameObj == m_closeButton) {
        PlaySound("button_click");
        Close(0);
        // The cat reacts here and not in Close, because a purchase also ends in Close and should
        // not sadden it.
        LevelFlow::TriggerCat(*m_cat, "sad");
    } else if (&gameObj == m_buyHeartsButton) {
        PlaySound("button_click");
        // When this check fails, nothing has been credited yet and the dialog stays open.
        if (!user.IsHaveCoins(Globals::gBuyHeartsCost, true)) return;
        // Uses the same globals that Init wrote on the label and the button, so the player gets
        // the deal that was shown. The cost is negated because ChangeCoinsCount takes a signed
        // change.
        user.ChangeHeartsCount(Globals::gBuyHeartsCount);
        user.ChangeCoinsCount(-Globals::gBuyHeartsCost, "buy_hearts");
        Close(0);
    } else if (&gameObj == m_buyUnlimitedHeartsButton) {
        PlaySound("button_click");
        // There is no Close in this branch: WasRealPurchase does it through CloseIfOpen. The zero
        // means no extra coins on top of the bundle.
        CommonFunctions::WasRealPurchase(CommonFunctions::kUnlimitedHeartsSku, {}, 0);
    } else {
        myassert(false, "Not a button of the hearts dialog");
    }
}

// The marker is dropped, and the base gets an empty one whatever the caller passes.
void BuyHeartsDialog::Show(float delay, std::string_view /*specialMarker*/) {
    Dialog::Show(delay, {});
}

void BuyHeartsDialog::Close(float delay) {
    CloseAfterPause(delay);
}
