/*
 * Brings the win dialog in, drives it frame by frame and leads the player on. `Init` earns the
 * base coins, hides what appears later and takes over the deck cards. `Update` starts the card
 * flight once the entry is over, and lets a tap close the dialog only after `m_animWasFinished` is
 * set. `MakeCloseAction` then sends the star and coins to the HUD and picks the next step after a
 * pause. The heights that `Init` stores are the targets of later movements, so it has to run
 * first.
 */
#include "dialogs/level/WinDialog.h"

#include "online/tournament/TournamentController.h"

#include "core/app/GameApp.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "core/util/Particles.h"
#include "dialogs/level/LevelFlow.h"
#include "engine/input/Input.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Ui.h"
#include "online/ads/AdOffers.h"
#include "online/ads/ShowAdInDialogPanel.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"

using engine::Ease;
using engine::Keep;
using engine::Object;
using engine::Tween;

ENGINE_COMPONENT(WinDialog);

namespace {

constexpr int kCatOrder = 2;
constexpr float kCatEntryDelay = 0.7f;
constexpr float kCatEntryTime = 0.35f;
constexpr float kCatExitTime = 0.45f;
constexpr float kCatStretch = 1.25f;
constexpr float kCatFlyDelay = 0.5f;
constexpr float kCatLingerTime = 3;

constexpr float kMusicReturnTime = 1.5f;
constexpr float kStarFlightDelay = 0.2f;
constexpr int kCoinFlights = 5;
constexpr float kCoinFlightStep = 0.15f;
constexpr float kNextStepDelay = 1.2f;
/// Up to this level every win leads back to the story.
constexpr int kLastIntroLevel = 2;

constexpr float kExitTime = 0.5f;
constexpr float kHeaderExitDelay = 0.5f;
constexpr float kButtonsExitDelay = 0.8f;
constexpr float kButtonsExitDrop = 500;

// Scales the marker's height by 1.3 to clear the screen edge. `Close` negates the result to send
// the header out on the opposite side.
float BelowScreen() {
    constexpr float kMargin = 1.3f;
    return kMargin * App().m_mapBoard->m_afterBackDownDummy->WorldPosition().y;
}

// Takes the object out of the dialog, so the dialog's fade does not reach it. Keeping the world
// placement avoids a visible jump.
void MoveToFrontOfDialogs(Object& object) {
    object.SetParent(App().m_mapBoard->m_dialogsLayer, Keep::World);
}

}  // namespace

void WinDialog::Describe(engine::Fields<WinDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("star", &WinDialog::m_star)
        .Add("starImage", &WinDialog::m_starImage)
        .Add("catStarImage", &WinDialog::m_catStarImage)
        .Add("starBackdrop", &WinDialog::m_starBackdrop)
        .Add("textLabelCoinsCount", &WinDialog::m_textLabelCoinsCount)
        .Add("coinIcon", &WinDialog::m_coinIcon)
        .Add("coinIconImage", &WinDialog::m_coinIconImage)
        .Add("coinIconEndPos", &WinDialog::m_coinIconEndPos)
        .Add("cat", &WinDialog::m_cat)
        .Add("showAdPanel", &WinDialog::m_showAdPanel)
        .Add("buttonAdCoinIcon", &WinDialog::m_buttonAdCoinIcon)
        .Add("tapToContinueObj", &WinDialog::m_tapToContinueObj);
}

void WinDialog::Init(const std::vector<engine::Ref<Object>>& deckCards, bool wasDecreasedHeartsOnStart) {
    // Gives back the heart that was taken when the level began.
    if (wasDecreasedHeartsOnStart) Profile().ChangeHeartsCount(1);
    TournamentController* tournaments = App().m_tournamentController.Get();
    // Without a tournament controller the test stops early and the flag is false; otherwise one
    // point is added and the result of that decides.
    Globals::gNeedFlyStarTotournamentIcon = tournaments && tournaments->AddScores(TournamentType::Daily, 1, false);
    LevelFlow::HushMusic();

    m_star->SetActive(false);
    m_starBackdrop->SetActive(false);
    LevelFlow::ShowStarOfMode(*m_starImage, *m_catStarImage);
    Earn(Globals::gWinDialogBaseCoinsCount);
    ShowCoins(m_coinsCount);
    BringCatIn();

    Object& adPanel = m_showAdPanel->GetObject();
    BindButton(m_showAdPanel->m_showAdButton);
    m_showAdPanel->SetPrizeAmount(Globals::gWinDialogAdCoinsCount);
    adPanel.SetActive(CommonFunctions::IsAdShouldBeVisibleInWinDialog());

    // Both heights must be read before the objects are moved out of sight, or `RaiseButtons` would
    // raise them to the hidden position.
    m_continueButtonInitialPosY = adPanel.WorldPosition().y;
    m_tapToContinueInitialPosY = m_tapToContinueObj->WorldPosition().y;
    const float outOfSight = App().m_gameBoard->m_windialogHideButtonsDummy->WorldPosition().y;
    adPanel.SetWorldY(outOfSight);
    m_tapToContinueObj->SetWorldY(outOfSight);

    for (Object* card : deckCards) {
        if (!card) continue;
        // A tween left over from the game would pull against the flight to the coin.
        engine::CancelTweens(*card);
        card->SetParent(GetObject().Parent(), Keep::World);
        m_deckCardsFromGame.emplace_back(card);
    }
    // The cards have just joined the same parent, so the dialog is put last again to stay in front
    // of them.
    GetObject().SetAsLastSibling();
}

// Stores the resting height before hiding the cat, as the entry tween aims at it. The cat rises
// stretched to 1.25 and is back at 1 halfway through the movement.
void WinDialog::BringCatIn() {
    LevelFlow::RaiseCat(*m_cat, kCatOrder);
    m_catInitialPosY = m_cat->WorldPosition().y;
    m_catHidePosY = BelowScreen();
    m_cat->SetWorldY(m_catHidePosY);
    After(kCatEntryDelay, [this] {
        m_cat->SetLocalScale({1, kCatStretch});
        Tween(*m_cat).MoveYTo(m_catInitialPosY, kCatEntryTime).Ease(Ease::OutBack);
        Tween(*m_cat).ScaleYTo(1, kCatEntryTime / 2);
    });
}

// Relies on `Close` having moved the cat out of the dialog. The last callback is hung on the cat
// and captures just the cat, so it does not need the dialog to live for those 3 s.
void WinDialog::SendCatAway() {
    Object& cat = *m_cat;
    Tween(cat).MoveYTo(m_catHidePosY, kCatExitTime).Ease(Ease::OutBack);
    Tween(cat).ScaleYTo(kCatStretch, kCatExitTime / 2);
    engine::After(cat, kCatLingerTime, [&cat] { cat.Destroy(); });
}

void WinDialog::Update() {
    Dialog::Update();
    if (m_onClose) return;
    // Waits for the entry to end; the second flag guards against starting the flight again.
    if (!m_onShow && !m_cardsStarFlyToCoin) StartFlyDeckCardToCoin();
    if (m_animWasFinished) UpdateFireworks();

    if (!engine::Input().WasPressed()) return;
    // A tap during the celebration is spent on speeding it up, so closing takes another one.
    if (!m_animWasFinished) return SpeedUp();
    // A press on the ad button is seen here as well, and must not close the dialog under the ad.
    // The same goes for taps while an ad is in progress.
    const bool onAdButton = engine::Ui().Selected() == m_showAdPanel->m_showAdButton;
    if (!onAdButton && !m_inShowAdProccess && !IsInputIgnored()) MakeCloseAction();
}

void WinDialog::MakeCloseAction() {
    LevelFlow::RestoreMusic(kMusicReturnTime);
    // Comes before the send-offs, because it frees the cat from the dialog that `SendCatAway` then
    // moves.
    Close(0);
    SendStarToHud();
    SendCoinsToHud();
    SendCatAway();
    // The target is static, so the delayed call uses none of the dialog's fields.
    After(kNextStepDelay, StartGameBoardOrLevelStartDialog);
}

void WinDialog::SendStarToHud() {
    MoveToFrontOfDialogs(*m_star);
    After(kStarFlightDelay, [this] {
        CommonFunctions::StopAllParticleSystems(m_star, 0, false);
        if (Globals::gInTamagochiMode) return App().m_tamagochiCatBoard->StartFlyCatStarToHud(*m_star);
        App().m_mapBoard->StartFlyStarToHud(*m_star);
    });
}

void WinDialog::SendCoinsToHud() {
    MoveToFrontOfDialogs(*m_coinIconImage);
    // The first flight carries all the coins, and the last takes the picture itself along.
    for (int i = 0; i < kCoinFlights; ++i) {
        // The flights leave at 0, 0.15, 0.3, 0.45 and 0.6 s, so the last is under way well before
        // the next step at 1.2 s.
        After(kCoinFlightStep * static_cast<float>(i), [this, i] {
            // The flight takes the promise over.
            if (i == 0) Profile().PromiseCoins(-m_coinsCount);
            App().m_mapBoard->StartFlyCoinsFromWinDialogToHud(*m_coinIconImage, i == 0 ? m_coinsCount : 0,
                                                              i < kCoinFlights - 1, !m_timeScaleWasAccelerated);
        });
    }
}

// Level 2 leads home whatever the stars. At level 3, with 4 stars collected of 5 needed, the next
// start dialog opens; with 5 of 5 the player goes home.
void WinDialog::StartGameBoardOrLevelStartDialog() {
    const MapBoard& map = *App().m_mapBoard;
    const bool needsMoreStars = map.m_collectedStarsInARowCount < map.m_neededEstimateStarsCountForCompleteNAP;
    if (Profile().GetLinearLevel() > kLastIntroLevel && needsMoreStars) {
        App().CreateLevelStartDialog("", 0);
    } else {
        LevelFlow::ReturnHome();
    }
}

void WinDialog::Close(float delay) {
    CloseAfterPause(delay);
    // The cat has its own exit and must not fade with the dialog.
    m_cat->SetParent(GetObject().Parent(), Keep::World);
    After(kCatFlyDelay, [this] { LevelFlow::TriggerCat(*m_cat, "fly"); });

    Tween(m_textLabelCoinsCount->GetObject()).ScaleTo(0, kExitTime).Ease(Ease::InOutSine).Delay(delay);
    Tween(*m_starBackdrop).FadeTo(0, kExitTime).Delay(delay);
    // The header is created by the celebration, so a dialog closed before that has none to move.
    if (m_headerTextObj) Tween(*m_headerTextObj).MoveYTo(-BelowScreen(), kExitTime).Delay(delay + kHeaderExitDelay);
    for (Object* button : {&m_showAdPanel->GetObject(), m_tapToContinueObj.Get()}) {
        Tween(*button)
            .MoveYTo(button->WorldPosition().y - kButtonsExitDrop, kExitTime)
            .Delay(delay + kButtonsExitDelay);
    }
    // The last fireworks must not burn on over what comes next.
    Tween(GetObject()).FadeTo(0, kExitTime).Delay(delay + kButtonsExitDelay);
}
