/*
 * Shows how many coins the player gets and sends them flying to the HUD when the button is
 * pressed. Init has to run first, as it binds the button and fills in the texts. The press starts
 * the close and then the flight, both from the same handler.
 */
#include "online/ads/InterstitialAdRewardDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/board/BaseBoard.h"
#include "core/profile/Economy.h"
#include "core/util/Assert.h"
#include "dialogs/level/LevelFlow.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(InterstitialAdRewardDialog);

namespace {

constexpr int kInfoText = 111;
constexpr int kInfoLineLength = 30;
constexpr int kCatOrder = 1;
constexpr float kCloseDelay = 0.4f;

}  // namespace

void InterstitialAdRewardDialog::Describe(engine::Fields<InterstitialAdRewardDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("cat", &InterstitialAdRewardDialog::m_cat)
        .Add("continueButton", &InterstitialAdRewardDialog::m_continueButton)
        .Add("infoText", &InterstitialAdRewardDialog::m_infoText)
        .Add("coinsCountTextLabel", &InterstitialAdRewardDialog::m_coinsCountTextLabel)
        .Add("coinIcon", &InterstitialAdRewardDialog::m_coinIcon);
}

void InterstitialAdRewardDialog::Init() {
    BindButton(m_continueButton);
    // The cat is optional, while the button, labels and coin icon are used without a check.
    if (m_cat) {
        LevelFlow::RaiseCat(*m_cat, kCatOrder);
        LevelFlow::TriggerCat(*m_cat, "glasses_stay");
    }
    m_coinsCountTextLabel->SetText(std::to_string(Globals::gInterstitialAdCoinsCount));
    m_infoText->SetText(App().GetMultilineText(kInfoText, kInfoLineLength));
}

void InterstitialAdRewardDialog::HandleButtonPress(engine::Object& gameObj) {
    if (!myassert(&gameObj == m_continueButton, "Not a button of this dialog")) return;
    PlaySound("button_click");
    Close(kCloseDelay);
    engine::Object& dialog = GetObject();
    // The icon becomes a sibling of the dialog while the flight is started, and keeping its world
    // placement stops it from jumping.
    m_coinIcon->SetParent(dialog.Parent(), engine::Keep::World);
    if (BaseBoard* board = App().GetActiveBoard()) {
        // The amount comes from the same global as the label, so the two agree as long as it does
        // not change in between. With no active board, no coins fly.
        board->StartFlyCoinsToHud(*m_coinIcon, Globals::gInterstitialAdCoinsCount, false, "interstitial");
    }
    // Put back under the dialog whether or not there was a board.
    m_coinIcon->SetParent(&dialog, engine::Keep::World);
}

void InterstitialAdRewardDialog::Show(float delay, std::string_view /*specialMarker*/) {
    // The marker is dropped, and the base class gets an empty one.
    Dialog::Show(delay, {});
}

void InterstitialAdRewardDialog::Close(float delay) {
    CloseAfterPause(delay);
}
