/*
 * Presents one offer and runs its clock until a last-chance sign takes the clock's place. Init
 * must come before Update and any press, since they read m_offerInfo without a check. The bundle
 * found by the offer's product id supplies the contents and the price, while the offer itself
 * supplies the wording, the extra coins and the time left. A purchase goes through
 * WasRealPurchase, which credits the bundle and closes this dialog.
 */
#include "dialogs/store/OfferDialog.h"

#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/Economy.h"
#include "core/store/OfferInfo.h"
#include "core/store/RealPurchase.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "dialogs/level/LevelFlow.h"
#include "dialogs/store/Purchases.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(OfferDialog);

namespace {

constexpr int kFreeCoinsText = 106;
constexpr int kCatOrder = 1;
// The count-up is set going in Init, so it starts at 1.2 and reaches the total at 1.2 + 1.5 = 2.7.
constexpr float kCountUpDelay = 1.2f;
constexpr float kCountUpTime = 1.5f;
constexpr float kMusicReturnTime = 5;
constexpr float kCloseDelay = 0.2f;

}  // namespace

void OfferDialog::Describe(engine::Fields<OfferDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &OfferDialog::m_closeButton)
        .Add("buyButton", &OfferDialog::m_buyButton)
        .Add("headerTextObj", &OfferDialog::m_headerTextObj)
        .Add("markerTextObj", &OfferDialog::m_markerTextObj)
        .Add("markerProcentsTextObj", &OfferDialog::m_markerProcentsTextObj)
        .Add("cat", &OfferDialog::m_cat)
        .Add("bannerRoot", &OfferDialog::m_bannerRoot)
        .Add("bannerAddCoinsRoot", &OfferDialog::m_bannerAddCoinsRoot)
        .Add("bannerAddCoinsCoinsText", &OfferDialog::m_bannerAddCoinsCoinsText)
        .Add("bannerAddCoinsFreeText", &OfferDialog::m_bannerAddCoinsFreeText)
        .Add("boostersGameCountText", &OfferDialog::m_boostersGameCountText)
        .Add("boostersLevelStartCountText", &OfferDialog::m_boostersLevelStartCountText)
        .Add("coinsCountText", &OfferDialog::m_coinsCountText)
        .Add("heartsCountText", &OfferDialog::m_heartsCountText)
        .Add("heartsUnlimitedSign", &OfferDialog::m_heartsUnlimitedSign)
        .Add("timeLeftText", &OfferDialog::m_timeLeftText)
        .Add("timeLeftRoot", &OfferDialog::m_timeLeftRoot)
        .Add("lastChanceRoot", &OfferDialog::m_lastChanceRoot)
        .Add("buttonBlinkObjects", &OfferDialog::m_buttonBlinkObjects);
}

void OfferDialog::Init(std::shared_ptr<OfferInfo> offerInfo) {
    m_offerInfo = std::move(offerInfo);
    // This reference stays valid through the whole of Init, even if the active offer is ended
    // below, because m_offerInfo owns a share of it.
    OfferInfo& offer = *m_offerInfo;
    m_lastChanceRoot->SetActive(false);
    LevelFlow::RaiseCat(*m_cat, kCatOrder);
    // An offer without a trigger leaves the cat as it is.
    if (!offer.m_catTrigger.empty()) LevelFlow::TriggerCat(*m_cat, offer.m_catTrigger);

    m_headerTextObj->SetText(offer.m_headerText);
    m_markerTextObj->SetText(offer.m_markerText);
    m_markerProcentsTextObj->SetText(offer.m_procentsText);
    BindButtons({m_closeButton, m_buyButton});
    UpdateCostStrOnButtons();
    FillCounts();

    offer.m_needCreateOfferDialog = false;
    // Its last showing: the offer ends here, and this dialog keeps it for as long as it is open.
    if (m_offerInfo == Globals::gActiveOffer && offer.m_workTimeLeft <= 0) App().DisableActiveOffer();

    // Exactly one of the two banners is active: the one with coins when the offer adds some, the
    // plain one otherwise.
    const bool addsCoins = offer.m_addCoinsCount > 0;
    m_bannerAddCoinsRoot->SetActive(addsCoins);
    m_bannerRoot->SetActive(!addsCoins);
    if (addsCoins) {
        m_bannerAddCoinsCoinsText->SetText(
            fmt::format("+{}", CommonFunctions::SeparateDigits(std::to_string(offer.m_addCoinsCount))));
        m_bannerAddCoinsFreeText->SetText(App().GetGameText(kFreeCoinsText));
    }
    // Called once here so the clock is right before the first Update. An offer with no time left
    // gets its last-chance sign at once.
    UpdateTimeLeft();
}

void OfferDialog::UpdateCostStrOnButtons() {
    const RealPurchase* bundle = CommonFunctions::GetRealPurchaseBySKU(m_offerInfo->m_sku);
    // Without a bundle the button keeps its caption.
    if (bundle) CommonFunctions::SetButtonText(m_buyButton, bundle->m_priceStr);
}

// Writes the contents of the bare bundle first. If the offer adds coins, it then starts a tween
// that raises the coin label from the bundle's own count to the total.
void OfferDialog::FillCounts() {
    const RealPurchase* bundle = CommonFunctions::GetRealPurchaseBySKU(m_offerInfo->m_sku);
    if (!bundle) return;
    m_boostersGameCountText->SetText(fmt::format("x{}", bundle->m_gameBoostersCount));
    m_boostersLevelStartCountText->SetText(fmt::format("x{}", bundle->m_levelStartBoostersCount));
    m_coinsCountText->SetText(CommonFunctions::SeparateDigits(std::to_string(bundle->m_coinsCount)));
    // The hearts field has two meanings. Below the threshold it is a number of hearts, shown as
    // "x" and the number; from the threshold on it is a length of time in seconds, shown as time
    // with the unlimited sign.
    const bool unlimited = bundle->m_heartsCount >= kHeartsAsSecondsFrom;
    m_heartsCountText->SetText(unlimited ? CommonFunctions::ConvertUnlimitedTimeToStr(bundle->m_heartsCount)
                                         : fmt::format("x{}", bundle->m_heartsCount));
    m_heartsUnlimitedSign->SetActive(unlimited);

    if (m_offerInfo->m_addCoinsCount <= 0) return;
    const auto from = static_cast<float>(bundle->m_coinsCount);
    const int sum = bundle->m_coinsCount + m_offerInfo->m_addCoinsCount;
    // The callbacks carry their own reference to the label and test it before use, since they run
    // well after this method has returned.
    const auto show = [label = m_coinsCountText](float coins) {
        if (label) label->SetText(std::to_string(static_cast<int>(coins)));
    };
    // With 1000 coins in the bundle and 500 extra, the label runs from 1000 to 1500. The steps are
    // floats cut down to whole numbers, so the end callback writes the exact integer sum once
    // more, now with its digits separated.
    engine::Tween::For(*this)
        .Value(from, static_cast<float>(sum), kCountUpTime, show)
        .Delay(kCountUpDelay)
        .OnComplete([label = m_coinsCountText, sum] {
            if (label) label->SetText(CommonFunctions::SeparateDigits(std::to_string(sum)));
        });
}

void OfferDialog::Update() {
    Dialog::Update();
    // The buttons stop blinking once the dialog begins to close, but the clock below goes on.
    if (!m_onClose) m_shineTimer.Update(m_buttonBlinkObjects);
    UpdateTimeLeft();
}

void OfferDialog::UpdateTimeLeft() {
    const double left = m_offerInfo->m_workTimeLeft;
    // The time left may have run below zero, so it is held at zero for display.
    m_timeLeftText->SetText(CommonFunctions::ConvertTimeToStrForTextLabel(std::max(left, 0.0), true));
    // The exchange is reached only when time is up. The first such call gets false, marks the sign
    // as shown and goes on to swap the two roots; later calls get true and return, so the swap
    // happens once.
    if (left > 0 || std::exchange(m_lastChanceShown, true)) return;
    m_lastChanceRoot->SetActive(true);
    m_timeLeftRoot->SetActive(false);
}

void OfferDialog::HandleButtonPress(engine::Object& gameObj) {
    if (&gameObj == m_closeButton) {
        PlaySound("button_click");
        return Close(kCloseDelay);
    }
    if (&gameObj == m_buyButton) {
        PlaySound("button_click");
        // The extra coins travel separately because the bundle's own count does not include them.
        // The dialog is not closed here, as crediting the bundle does that.
        return CommonFunctions::WasRealPurchase(m_offerInfo->m_sku, {}, m_offerInfo->m_addCoinsCount);
    }
    myassert(false, "Not a button of the offer dialog");
}

void OfferDialog::Show(float delay, std::string_view /*specialMarker*/) {
    Dialog::Show(delay, {});
}

void OfferDialog::Close(float delay) {
    // Placed in Close so that the music comes back on each way out that passes here, the close
    // after a purchase included.
    LevelFlow::RestoreMusic(kMusicReturnTime);
    CloseAfterPause(delay);
}
