/*
 * Fills the store's panels from their bundles, sends a buy press to the bundle of its panel and
 * lets a wave of shine run over the buttons at intervals. Each panel keeps the product id given to
 * Fill, and both the prices and the purchases depend on it, so Fill has to come first. The dialog
 * starts with scrolling off; the "more" button maximizes it, which turns scrolling on and changes
 * the timing of the wave.
 */
#include "dialogs/store/StoreDialog.h"

#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/Economy.h"
#include "core/store/RealPurchase.h"
#include "core/text/Formatting.h"
#include "core/ui/MoveBlinkObj.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "dialogs/daily/DailyRewardPanel.h"
#include "dialogs/store/Purchases.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "online/ads/AdOffers.h"

ENGINE_COMPONENT(StoreDialogOfferPanel);
ENGINE_COMPONENT(StoreDialog);

namespace {

constexpr int kHeaderText = 30;
constexpr int kFirstBundleText = 31;
constexpr int kMoreText = 38;
constexpr int kPopularText = 41;
constexpr int kBestPriceText = 42;
// These positions count from zero, so the third panel gets the popular ribbon and the sixth the
// best price.
constexpr std::size_t kPopularPanel = 2;
constexpr std::size_t kBestPricePanel = 5;

constexpr float kTimeBetweenWaves = 4;
constexpr float kShineStep = 0.2f;
constexpr float kIgnoreTimeAfterMaximize = 0.3f;

// The shine component is looked up when the delay ends, and a button without one is passed over.
void Shine(engine::Object* button, float delay) {
    if (!button) return;
    engine::After(*button, delay, [button] {
        if (auto* shine = button->Get<MoveBlinkObj>()) shine->StartBlink();
    });
}

// Lets panels of different make share the filling code: a label that the scene leaves unset is
// skipped.
void SetText(engine::Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

void StoreDialogOfferPanel::Describe(engine::Fields<StoreDialogOfferPanel>& fields) {
    fields.Add("headerText", &StoreDialogOfferPanel::m_headerText)
        .Add("coinsCountText", &StoreDialogOfferPanel::m_coinsCountText)
        .Add("boostersGameCountText", &StoreDialogOfferPanel::m_boostersGameCountText)
        .Add("boostersSelectCountText", &StoreDialogOfferPanel::m_boostersSelectCountText)
        .Add("heartsCountText", &StoreDialogOfferPanel::m_heartsCountText)
        .Add("heartsUnlimitedSign", &StoreDialogOfferPanel::m_heartsUnlimitedSign)
        .Add("buyButtonObj", &StoreDialogOfferPanel::m_buyButtonObj)
        .Add("popularRoot", &StoreDialogOfferPanel::m_popularRoot)
        .Add("popularText", &StoreDialogOfferPanel::m_popularText)
        .Add("bestPriceRoot", &StoreDialogOfferPanel::m_bestPriceRoot)
        .Add("bestPriceText", &StoreDialogOfferPanel::m_bestPriceText);
}

void StoreDialogOfferPanel::Fill(std::string_view sku, int headerTextId) {
    // Stored before the lookup, so the panel knows its product even when no bundle is found.
    m_sku = sku;
    const RealPurchase* bundle = CommonFunctions::GetRealPurchaseBySKU(sku);
    if (!bundle) return;
    // Coin panels pass 0 and so keep the heading they have in the scene.
    if (headerTextId > 0) SetText(m_headerText, App().GetGameText(headerTextId));
    SetText(m_coinsCountText, CommonFunctions::SeparateDigits(std::to_string(bundle->m_coinsCount)));
    SetText(m_boostersGameCountText, fmt::format("x{}", bundle->m_gameBoostersCount));
    SetText(m_boostersSelectCountText, fmt::format("x{}", bundle->m_levelStartBoostersCount));
    // The same threshold decides in CreditBundle, so the panel shows hearts or time just as the
    // purchase will credit them.
    const bool unlimited = bundle->m_heartsCount >= kHeartsAsSecondsFrom;
    SetText(m_heartsCountText, unlimited ? CommonFunctions::ConvertUnlimitedTimeToStr(bundle->m_heartsCount)
                                         : fmt::format("x{}", bundle->m_heartsCount));
    if (m_heartsUnlimitedSign) m_heartsUnlimitedSign->SetActive(unlimited);
}

// Both captions are written whatever the flags say; the flags only decide which ribbon is visible.
void StoreDialogOfferPanel::ShowRibbons(bool popular, bool bestPrice) {
    SetText(m_popularText, App().GetGameText(kPopularText));
    SetText(m_bestPriceText, App().GetGameText(kBestPriceText));
    if (m_popularRoot) m_popularRoot->SetActive(popular);
    if (m_bestPriceRoot) m_bestPriceRoot->SetActive(bestPrice);
}

void StoreDialog::Describe(engine::Fields<StoreDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &StoreDialog::m_closeButton)
        .Add("offerPanels", &StoreDialog::m_offerPanels)
        .Add("coinsPanels", &StoreDialog::m_coinsPanels)
        .Add("dailyRewardPanel", &StoreDialog::m_dailyRewardPanel)
        .Add("moreButton", &StoreDialog::m_moreButton)
        .Add("scrollRect", &StoreDialog::m_scrollRect)
        .Add("headerTextObj", &StoreDialog::m_headerTextObj);
}

void StoreDialog::Init() {
    m_headerTextObj->SetText(App().GetGameText(kHeaderText));
    if (engine::Object* scrollRoot = GetObject().FindBelow("scroll_root")) {
        const engine::Vec2 screen = engine::ScreenSize();
        // Dividing by the world scale cancels the dialog's own scaling in width: on a screen 1080
        // wide with a scale of 0.5, the root is set to 2160 and covers 1080.
        scrollRoot->SetSize({screen.x / GetObject().WorldScale().x, screen.y});
    }
    BindButtons({m_closeButton, m_moreButton});
    CommonFunctions::SetButtonText(m_moreButton, App().GetGameText(kMoreText));

    for (std::size_t i = 0; i < m_offerPanels.size(); ++i) {
        StoreDialogOfferPanel* panel = m_offerPanels[i];
        // An unset slot is skipped but still uses up its number, because product and heading
        // follow from the position.
        if (!myassert(panel)) continue;
        // Index 0 gives product 1 with text 31, and index 5 gives product 6 with text 36. The
        // order of the panels in the scene must therefore match the order of the products and of
        // the texts.
        panel->Fill(fmt::format("com.zarnivo.storeoffer{}", i + 1), kFirstBundleText + static_cast<int>(i));
        panel->ShowRibbons(i == kPopularPanel, i == kBestPricePanel);
        BindButton(panel->m_buyButtonObj);
    }
    for (std::size_t i = 0; i < m_coinsPanels.size(); ++i) {
        StoreDialogOfferPanel* panel = m_coinsPanels[i];
        if (!myassert(panel)) continue;
        panel->Fill(fmt::format("com.zarnivo.coins{}", i + 1), 0);
        BindButton(panel->m_buyButtonObj);
    }
    // Has to follow both loops, since it finds each bundle by the id that Fill stored.
    UpdateCostStrOnButtons();

    // The reward panel is optional, and it is hidden where ads are not available.
    if (m_dailyRewardPanel) {
        m_dailyRewardPanel->Init();
        m_dailyRewardPanel->GetObject().SetActive(Globals::gAdOnThisPlatforAvailable);
    }
    // Scrolling stays off until Maximize turns it on.
    if (m_scrollRect) m_scrollRect->SetEnabled(false);
}

void StoreDialog::UpdateCostStrOnButtons() {
    // The list holds pointers, so the two vectors are walked in place and not copied.
    for (const auto* panels : {&m_offerPanels, &m_coinsPanels}) {
        for (const StoreDialogOfferPanel* panel : *panels) {
            const RealPurchase* bundle = panel ? CommonFunctions::GetRealPurchaseBySKU(panel->m_sku) : nullptr;
            if (bundle) CommonFunctions::SetButtonText(panel->m_buyButtonObj, bundle->m_priceStr);
        }
    }
}

void StoreDialog::Show(float delay, std::string_view /*specialMarker*/) {
    Dialog::Show(delay, {});
}

void StoreDialog::Close(float delay) {
    CloseAfterPause(delay);
}

void StoreDialog::Update() {
    Dialog::Update();
    // The timer stands still while the dialog opens or closes, so the first wave comes more than 4
    // seconds after it has opened.
    if (m_onShow || m_onClose) return;
    m_timeFromBlink += engine::Time().Delta();
    if (m_timeFromBlink <= kTimeBetweenWaves) return;
    // Set to zero and not reduced by the interval, so one very long frame starts a single wave and
    // leaves no backlog.
    m_timeFromBlink = 0;
    StartShineWave();
}

// Schedules one wave: the offer buttons in turn, then the coin buttons, then the reward panel.
// Nothing shines in this call itself, as each shine is set to its own delay.
void StoreDialog::StartShineWave() {
    for (std::size_t i = 0; i < m_offerPanels.size(); ++i) {
        if (m_offerPanels[i]) Shine(m_offerPanels[i]->m_buyButtonObj, static_cast<float>(i) * kShineStep);
    }
    // When maximized, the coin buttons wait for the whole row of offers: six panels give 6 * 0.2 =
    // 1.2. Otherwise the wait is a single step of 0.2.
    const float afterOffers = m_maximized ? static_cast<float>(m_offerPanels.size()) * kShineStep : kShineStep;
    for (std::size_t i = 0; i < m_coinsPanels.size(); ++i) {
        const bool last = i + 1 == m_coinsPanels.size();
        // The coin buttons shine together one step later, except the last, which takes two. After
        // a wait of 1.2 that makes 1.4 and 1.6.
        if (m_coinsPanels[i]) Shine(m_coinsPanels[i]->m_buyButtonObj, afterOffers + (last ? 2 : 1) * kShineStep);
    }
    if (m_dailyRewardPanel && m_dailyRewardPanel->GetObject().IsActive()) {
        // Two steps after the offers, at the same moment as the last coin button.
        engine::After(*this, afterOffers + 2 * kShineStep, [this] { m_dailyRewardPanel->StartBlickOnAvailableItem(); });
    }
}

void StoreDialog::HandleButtonPress(engine::Object& gameObj) {
    // Played before the button is identified, so one call serves the whole dialog.
    PlaySound("button_click");
    if (&gameObj == m_closeButton) return Close(0);
    if (&gameObj == m_moreButton) return Maximize();
    // The panel whose button was pressed supplies the product id. No extra coins are passed, since
    // those belong to offers.
    for (const auto* panels : {&m_offerPanels, &m_coinsPanels}) {
        for (const StoreDialogOfferPanel* panel : *panels) {
            if (panel && &gameObj == panel->m_buyButtonObj)
                return CommonFunctions::WasRealPurchase(panel->m_sku, {}, 0);
        }
    }
    myassert(false, "Not a button of the store");
}

void StoreDialog::Maximize() {
    m_maximized = true;
    // Holds off input for 0.3 after the press that changes the layout.
    m_ignoreInputTimeLeft = kIgnoreTimeAfterMaximize;
    // The animator and the scroll view are both optional, and the dialog counts as maximized
    // without them.
    if (auto* animator = GetObject().Get<engine::Animator>()) animator->SetTrigger("maximize");
    if (m_scrollRect) m_scrollRect->SetEnabled(true);
}
