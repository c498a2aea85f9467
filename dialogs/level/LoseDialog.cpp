/*
 * Offers a way to go on when a level is about to be lost, in one of two modes that `Init` reads
 * from the table: finish the additional task, or get more cards. `HandleButtonPress` routes the
 * presses: the close button gives up, the main button buys, and the ad button starts a rewarded ad
 * that reports back to `AdWasShown`. A choice that succeeds closes the dialog first and changes
 * the table afterwards. `Init` must come before any press, because it stores the mode and the
 * price and binds the buttons.
 */
#include "dialogs/level/LoseDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "core/util/BoosterBadge.h"
#include "core/util/Buttons.h"
#include "dialogs/level/LevelFlow.h"
#include "engine/templates/Fields.h"
#include "online/ads/AdOffers.h"
#include "online/ads/AdvertisingManager.h"
#include "online/ads/ShowAdInDialogPanel.h"
#include "table/GameBoard.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/level/LevelChoice.h"

using namespace CommonFunctions;

ENGINE_COMPONENT(LoseDialog);

namespace {

constexpr int kHeaderText = 10;
constexpr int kContinueText = 28;
constexpr int kStoryInfoText = 509;
constexpr int kTaskInfoText = 820;
constexpr int kFinishTaskText = 821;
constexpr int kCatInfoText = 822;

constexpr std::string_view kCardsBooster = "buy_5_cards";
constexpr int kBoughtCards = 5;
constexpr int kAdCards = 3;

constexpr float kDropWithoutAd = 90;
constexpr float kMusicReturnTime = 5;
constexpr float kNoCoinsIgnoreTime = 2.5f;
constexpr float kTaskCompletionDelay = 1;
constexpr float kAdCardsDelay = 0.6f;
constexpr float kRetryDelay = 2.5f;

// Looks the board up on each call, so the delayed callbacks below act on the board that is current
// when they run.
GameBoard& Table() {
    return *App().m_gameBoard;
}

// Does nothing once the board is no longer active, which matters to the ad path that gets here
// after a delay. `paid` is true just for cards bought with coins, not for those from stock or an
// ad.
void PlayOnWith(int cardsCount, bool paid) {
    if (!Table().m_activeBoard) return;
    Table().ShowHudDownPart(0, false);
    Table().AddCardsToTheDeck(cardsCount, paid, true, true);
}

}  // namespace

void LoseDialog::Describe(engine::Fields<LoseDialog>& fields) {
    fields.Inherit<SadCatDialog>()
        .Add("buy5Button", &LoseDialog::m_buy5Button)
        .Add("buy5CardsIcon", &LoseDialog::m_buy5CardsIcon)
        .Add("buyCompleteTaskIcon", &LoseDialog::m_buyCompleteTaskIcon)
        .Add("showAdDialogPanel", &LoseDialog::m_showAdDialogPanel)
        .Add("starImage", &LoseDialog::m_starImage)
        .Add("catStarImage", &LoseDialog::m_catStarImage)
        .Add("itemRoot", &LoseDialog::m_itemRoot)
        .Add("buttonBlinkObjects", &LoseDialog::m_buttonBlinkObjects);
}

// An ad gives cards, which is no answer to an unfinished task, so that mode rules the button out
// even when an ad is ready.
bool LoseDialog::IsAddCardsForAdButtonShouldBeVisible() {
    return Globals::gAdOnThisPlatforAvailable && !Table().IsLoseDialogShouldBeTaskNotCompleted() &&
           App().m_advertisingManager->IsRewardedAdReady();
}

void LoseDialog::Init(int add5cardCost) {
    LevelFlow::HushMusic();
    // The price and the mode are stored before anything is drawn: `InitCardsOffer` prints the
    // price, and the mode picks both the text and the offer.
    m_add5CardsCost = add5cardCost;
    m_notCompleteTaskMode = Table().IsLoseDialogShouldBeTaskNotCompleted();

    const int cardsInfoText = Globals::gInTamagochiMode ? kCatInfoText : kStoryInfoText;
    InitScene(kHeaderText, m_notCompleteTaskMode ? kTaskInfoText : cardsInfoText);
    LevelFlow::ShowStarOfMode(*m_starImage, *m_catStarImage);
    m_notCompleteTaskMode ? InitTaskOffer() : InitCardsOffer();

    // The close button is missing here because `InitScene` has already bound it.
    BindButtons({m_buy5Button, m_showAdDialogPanel->m_showAdButton});
    m_showAdDialogPanel->m_backCostObj->SetActive(false);
    m_showAdDialogPanel->m_backCountObj->SetActive(false);
    m_showAdDialogPanel->GetObject().SetActive(IsAddCardsForAdButtonShouldBeVisible());
}

// Shows a clone of the table's own task, so the original stays where it is. `m_itemRoot` serves as
// the placeholder: it lends its parent and local position and is then hidden.
void LoseDialog::InitTaskOffer() {
    engine::Object& task = Table().m_additionalTask->GetObject().Clone(m_itemRoot->Parent());
    task.SetLocalPosition(m_itemRoot->LocalPosition());
    task.SetLocalScale(1);
    m_itemRoot->SetActive(false);
    m_buy5CardsIcon->SetActive(false);
    SetButtonText(m_buy5Button, App().GetGameText(kFinishTaskText));
    SetButtonBusterCost(m_buyCompleteTaskIcon, SeparateDigits(std::to_string(Globals::gCompleteAdditionalTaskCost)));
}

// Stock comes before coins: with 2 in stock the button shows the count 2, with 0 it shows the
// price. `BuyCards` makes the same test, so the button tells what a press will take.
void LoseDialog::InitCardsOffer() {
    m_buyCompleteTaskIcon->SetActive(false);
    SetButtonText(m_buy5Button, App().GetGameText(kContinueText));
    if (const int stock = Profile().GetBoosterCount(kCardsBooster); stock > 0) {
        SetButtonBusterCount(m_buy5CardsIcon, std::to_string(stock));
    } else {
        SetButtonBusterCost(m_buy5CardsIcon, SeparateDigits(std::to_string(m_add5CardsCost)));
    }
}

// Rests at height 0 with the ad panel and at -90 without it.
engine::Vec2 LoseDialog::RestPosition(std::string_view /*specialMarker*/) const {
    return {0, IsAddCardsForAdButtonShouldBeVisible() ? 0 : -kDropWithoutAd};
}

void LoseDialog::Show(float delay, std::string_view specialMarker) {
    SadCatDialog::Show(delay, specialMarker);
    // The panel slides on its own, so it gets the dialog's delay to keep the two together. `Close`
    // does the same.
    m_showAdDialogPanel->SlideIn(delay);
}

// Buying, the ad and giving up all come through here, the last by the virtual call in
// `CloseHeartbroken`. That is why the music hushed in `Init` is brought back here and not in each
// handler.
void LoseDialog::Close(float delay) {
    LevelFlow::RestoreMusic(kMusicReturnTime);
    SadCatDialog::Close(delay);
    m_showAdDialogPanel->SlideOut(delay);
}

void LoseDialog::Update() {
    if (!m_onClose) m_shineTimer.Update(m_buttonBlinkObjects);
    Dialog::Update();
}

void LoseDialog::HandleButtonPress(engine::Object& gameObj) {
    // Returns before the click sound, since giving up plays a sound of its own.
    if (&gameObj == m_closeButton) return GiveUp();
    PlaySound("button_click");
    if (&gameObj == m_buy5Button) return m_notCompleteTaskMode ? CompleteTask() : BuyCards();
    if (!myassert(&gameObj == m_showAdDialogPanel->m_showAdButton, "Not a button of the lose dialog")) return;
    // Asked again at the press, because the panel's visibility was settled back in `Init` and the
    // ad may have gone since.
    if (!App().m_advertisingManager->IsRewardedAdReady()) return;
    App().m_advertisingManager->ShowRewardedAd(
        *this, [this] { AdWasShown(); }, "lose_dialog");
}

// Takes nothing and returns false when the coins fall short, and then ignores input for 2.5 s.
// Callers must stop on false.
bool LoseDialog::Pay(int cost, std::string_view reason) {
    if (!Profile().IsHaveCoins(cost, true)) {
        m_ignoreInputTimeLeft = kNoCoinsIgnoreTime;
        return false;
    }
    Profile().ChangeCoinsCount(-cost, reason);
    return true;
}

void LoseDialog::CompleteTask() {
    // Payment comes before `Close`, so a player who is short of coins keeps the dialog and can
    // still choose something else.
    if (!Pay(Globals::gCompleteAdditionalTaskCost, "complete_task_coins")) return;
    Close(0);
    if (!Table().m_activeBoard) return;
    // Hung on the level, not on this dialog, which is already closing.
    engine::After(Table().m_level, kTaskCompletionDelay, [] { Table().ForceCompleteAdditionalTask(); });
}

void LoseDialog::BuyCards() {
    // Read before the stock changes, because it also decides `paid` below: the last booster takes
    // the stock from 1 to 0, yet its cards must still count as unpaid.
    const bool fromStock = Profile().GetBoosterCount(kCardsBooster) > 0;
    if (fromStock) {
        Profile().ChangeBoosterCount(kCardsBooster, -1);
    } else if (!Pay(m_add5CardsCost, "buy_5_cards_coins")) {
        return;
    }
    Close(0);
    PlayOnWith(kBoughtCards, !fromStock);
}

void LoseDialog::AdWasShown() {
    // An ad that is slow to open leaves time for another choice.
    if (m_onClose) return;
    Close(0);
    Profile().m_timeFromLastAd3Carsd = 0;
    Profile().Save(false);
    // `PlayOnWith` checks the board again when the delay ends, as the level may have stopped being
    // active by then.
    engine::After(Table().m_level, kAdCardsDelay, [] { PlayOnWith(kAdCards, false); });
}

void LoseDialog::GiveUp() {
    CloseHeartbroken();
    Table().MoveCardsBehindBoardOnLoseLevel(false);
    Table().MoveLockersBehindBoardOnLoseLevel(false);
    // The indices go into the globals before the start dialog is created, so they are in place by
    // the time it is set up.
    if (Table().m_loadedByFileOpenDialog) {
        Globals::gLoadInvestigationByFileOpenDilog = Table().m_investigationIdx;
        Globals::gLoadLevelByFileOpenDilog = Table().m_boardIdx;
    }
    App().CreateLevelStartDialog("", kRetryDelay);
}
