/*
 * Answers the buttons of the cat's room and slides its HUD in and out. Nearly all motion goes
 * through MoveHudElement, which takes an offset from an element's resting place, kAtRest bringing
 * it home, and hands elements on the map's HUD layer over to the map board. The resting places
 * come from InitHudElementsInitialPositions, which has to run before the room moves anything of
 * its own. Hiding for a dialog, for the store or for another board differs only in which elements
 * move and how far, and the matching show methods send them back to kAtRest.
 */
#include <fmt/core.h>

#include "core/app/Game.h"
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/board/FlyingCoins.h"
#include "core/board/HudMotion.h"
#include "core/profile/User.h"
#include "core/text/Formatting.h"
#include "core/ui/MoveBlinkObj.h"
#include "core/util/Buttons.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/text/Label.h"
#include "story/cat/TamagochiActionPoint.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/cat/TamagochiProgressInfo.h"
#include "story/map/MapBoard.h"
#include "story/scene/InvestigationSceneSettings.h"

using engine::Ease;
using engine::Object;
using engine::Tween;

namespace {

using namespace HudMotion;

constexpr std::string_view kClickSound = "button_click";

// A sideways offset, used for the two elements that leave along the X axis.
constexpr float kBesideScreen = -300;

constexpr float kShowDelay = 0.1f;
// Twice kPlayReturnTime: when a dialog closes, the play button is home after 0.4 s and the cat
// with its items follows at 0.8 s.
constexpr float kPointsAfterDialogsDelay = 0.8f;
constexpr float kPlayReturnTime = 0.4f;

/// The room's coins take a little longer on their way than the map's.
constexpr float kCoinFlightTime = 1;

constexpr float kFadeAlpha = 0.3f;
constexpr float kFadeTime = 0.5f;

// Dereferenced without a check, so the map board must be registered with the app whenever the
// room's HUD is used, in cat mode too.
MapBoard& Map() {
    return *App().m_mapBoard;
}

}  // namespace

void TamagochiCatBoard::WireButtons() {
    BindButtons({m_buttonOptions, m_buttonSound, m_buttonMusic, m_buttonPlay, m_buttonHearts, m_buttonCoins,
                 m_buttonMapMode, m_buttonCatStars});
    if (m_buttonAdventure) BindButton(m_buttonAdventure);
    // These start hidden to agree with m_optionShown, which starts false.
    for (Object* option : {m_buttonMusic, m_buttonSound, m_appVersionTextLabel}) option->SetActive(false);
}

// Buttons are told apart by object identity. Whatever matches no branch, the adventure button
// included, ends in the sound and music handler.
void TamagochiCatBoard::HandleButtonPress(Object& gameObj) {
    const Object* pressed = &gameObj;
    if (pressed == m_buttonPlay) {
        MakeClickPlayButtonAction();
    } else if (pressed == m_buttonCatStars) {
        PlaySound(kClickSound);
        OpenNotEnoughStarsDialog();
    } else if (pressed == m_buttonOptions) {
        PlaySound(kClickSound);
        SetOptionsShown(!m_optionShown);
    } else if (pressed == m_buttonCoins) {
        // A second tap while the store is open does nothing, not even the click sound.
        if (App().GetDialog(DialogTypes::STORE_DIALOG)) return;
        PlaySound(kClickSound);
        App().CreateStoreDialog(0);
    } else if (pressed == m_buttonHearts) {
        PlaySound(kClickSound);
        App().CreateBuyHeartsDialog(0);
    } else if (pressed == m_buttonMapMode) {
        PlaySound(kClickSound);
        // OnCreate reads this flag to decide whether to build the cat's scene, so it is cleared
        // before the load starts.
        Globals::gInTamagochiMode = false;
        App().StartLoadScene("map", true);
    } else {
        HandleSoundMusicPress(gameObj, *m_buttonSound, *m_buttonMusic);
    }
}

// ShowPlayButtonAndActionPointsAfterCloseDialogs is what brings the button, the cat and the items
// back.
void TamagochiCatBoard::MakeClickPlayButtonAction() {
    HidePlayButton(true);
    HideCatAndItems();
    App().CreateLevelStartDialog("", 0);
}

void TamagochiCatBoard::SetOptionsShown(bool shown) {
    // The exchange stores the new state and yields the old one. When they are equal nothing moves,
    // so callers such as HideHud may ask for hiding without checking first.
    if (std::exchange(m_optionShown, shown) == shown) return;
    const auto change = shown ? &TamagochiCatBoard::ShowOptionsOnHud : &TamagochiCatBoard::HideOptionsOnHud;
    (this->*change)(*m_optionsBack, *m_buttonSound, *m_buttonMusic, nullptr, nullptr, *m_appVersionTextLabel);
}

void TamagochiCatBoard::CloseOptionsOnClickElsewhere() {
    if (!m_optionShown || !engine::Input().WasPressed() || App().GetDialogsCount() > 0) return;
    // The options button counts as near: otherwise one tap on it could close the panel here and
    // have its own press toggle it open again.
    if (IsClickFarFromOptionButtons({m_buttonOptions, m_buttonSound, m_buttonMusic})) SetOptionsShown(false);
}

void TamagochiCatBoard::UpdateHudTexts(bool onlyHeartsAndCoins) {
    // The coins and hearts are the map's, which writes them as it always does.
    Map().UpdateHudTexts(onlyHeartsAndCoins);
    // This is the count to show, held apart from m_catStars, which prices are compared with. It is
    // refreshed even when only hearts and coins are asked for.
    const int catStars = static_cast<int>(Profile().m_catStarsToDraw);
    CommonFunctions::SetButtonText(m_buttonCatStars, CommonFunctions::SeparateDigits(std::to_string(catStars)));
}

// Whatever place an element has now becomes its kAtRest, so this must run while the HUD is
// unmoved. An element that the room slides itself has to be in this list.
void TamagochiCatBoard::InitHudElementsInitialPositions() {
    m_hudElementInitialPositions.Record({m_buttonOptions, m_buttonHearts, m_buttonCoins, m_optionsBack,
                                         m_optionalButtonsContainer, &m_tamagochiProgressPanel->GetObject(),
                                         m_buttonCatStars, m_buttonPlay, m_buttonMapMode});
    if (m_activeInvestigation) m_activeInvestigation->ReatachPersonsToAfterBackLayer();
}

// True means the element slides vertically; the optional container and the map button go sideways
// instead.
bool TamagochiCatBoard::IsHudComponentShouldHideShowByYAxis(const Object& obj) const {
    return &obj != m_optionalButtonsContainer && &obj != m_buttonMapMode;
}

void TamagochiCatBoard::MoveHudElement(Object& element, float offset, float time, float delay, Ease ease) {
    // What the map lends is moved by the map, so that the later of two moves wins.
    if (element.IsInside(*m_mapBoardHudLayer)) return Map().MoveHudElement(element, offset, time, delay, ease);
    // Picks the axis. The map button with kBesideScreen, for example, goes through SlideX and ends
    // 300 units to the negative side of its recorded X.
    const auto slide = IsHudComponentShouldHideShowByYAxis(element) ? &HudPlaces::SlideY : &HudPlaces::SlideX;
    (m_hudElementInitialPositions.*slide)(element, offset, time, delay, ease);
}

// Elements leave in a staggered row: coins after one kTurn, hearts after two, the options back,
// side buttons and progress panel after three, cat stars after four. Without smooth only the move
// time becomes 0; the delays are still passed on. The progress panel and cat stars go whatever the
// flags say, and the play button is left alone.
void TamagochiCatBoard::HideHud(bool smooth, bool hideCoinsAndOptionsButtons, bool heartsButton,
                                bool hideOptionalButtonsContainer) {
    SetOptionsShown(false);
    const float time = smooth ? kMoveTime : 0;
    if (hideCoinsAndOptionsButtons) {
        MoveHudElement(*m_buttonCoins, kAboveScreen, time, kTurn);
        MoveHudElement(*m_optionsBack, kAboveScreen, time, 3 * kTurn);
    }
    if (heartsButton) MoveHudElement(*m_buttonHearts, kAboveScreen, time, 2 * kTurn);
    if (hideOptionalButtonsContainer) {
        MoveHudElement(*m_optionalButtonsContainer, kBesideScreen, time, 3 * kTurn);
        MoveHudElement(*m_buttonMapMode, kBesideScreen, time, 3 * kTurn);
    }
    MoveHudElement(m_tamagochiProgressPanel->GetObject(), kAboveScreen, time, 3 * kTurn);
    MoveHudElement(*m_buttonCatStars, kAboveScreen, time, 4 * kTurn);
}

// What stays depends on the board taking over. Towards the map, the hearts and the optional
// container stay and only the map button slides aside; towards another board, or with none active,
// all three go. Coins and options stay in both cases.
void TamagochiCatBoard::HideUnactiveBoardHud(bool smooth) {
    SetOptionsShown(false);
    const BaseBoard* screen = App().GetActiveBoard();
    const bool toMap = screen && screen->GetBoardType() == BoardType::MAP_BOARD;
    HideHud(smooth, false, !toMap, !toMap);
    if (toMap) MoveHudElement(*m_buttonMapMode, kBesideScreen, smooth ? kMoveTime : 0, 0);
    HideCatAndItems();
    SwitchFade(false);
}

void TamagochiCatBoard::ShowHudAndActionPointsAfterDialog(float /*showPersonsDelay*/) {
    for (Object* element : std::initializer_list<Object*>{
             m_buttonHearts, m_buttonCoins, &m_tamagochiProgressPanel->GetObject(), m_buttonCatStars, m_optionsBack,
             m_optionalButtonsContainer, m_buttonMapMode, m_buttonPlay}) {
        // Elements that never left are simply sent to the place they already have, so it does not
        // matter which of them were hidden.
        MoveHudElement(*element, kAtRest, kMoveTime, kShowDelay);
    }
    ShowActionPointsAndPersonsOnBack();
}

void TamagochiCatBoard::ShowPlayButtonAndActionPointsAfterCloseDialogs(const Dialog* dialog) {
    // Leaves things hidden while another board is active, while the map's flag forbids it, or
    // while a further dialog still needs them out of the way.
    if (!m_activeBoard || Map().m_noNeedShowPlayAndAPOnCloseDialog) return;
    if (App().IsHaveOtherDialogFotShowHidePlayButtonAndActionPoints(dialog)) return;
    After(kPointsAfterDialogsDelay, [this] { ShowActionPointsAndPersonsOnBack(); });
    // MoveHudElement chooses the map or the room as mover by the layer the button is in, so the
    // button is reattached first.
    Map().ReatachButtonPlayToMapHudLayerIfNeed();
    MoveHudElement(*m_buttonPlay, kAtRest, kPlayReturnTime, 0);
}

void TamagochiCatBoard::HideHudElementsWhenCreatedStoredialog() {
    MoveHudForStore(kAboveStore);
}

void TamagochiCatBoard::ReturnHudElementsWhenCreatedStoredialog() {
    MoveHudForStore(kAtRest);
}

void TamagochiCatBoard::MoveHudForStore(float offset) {
    MoveHudElement(*m_optionsBack, offset, kStoreMoveTime, 0, Ease::OutBack);
    // The panel leaves the screen entirely while the options back moves by the store's own offset.
    // Comparing floats exactly works here because callers pass the constant itself.
    const float panelOffset = offset == kAtRest ? kAtRest : kAboveScreen;
    MoveHudElement(m_tamagochiProgressPanel->GetObject(), panelOffset, kStoreMoveTime, 2 * kTurn, Ease::OutBack);
}

void TamagochiCatBoard::ShowCatStarsElement(float showDelay) {
    MoveHudElement(*m_buttonCatStars, kAtRest, kMoveTime, showDelay);
}

void TamagochiCatBoard::HidePlayButton(bool smooth) {
    Map().HidePlayButton(smooth);
}

void TamagochiCatBoard::StarBlinkOnPlayButton(float delay) {
    if (auto* blink = m_buttonPlay->Get<MoveBlinkObj>()) After(delay, [blink] { blink->StartBlink(); });
}

// Enabling activates the object first and fades it to 0.3, where it stays. Disabling fades it to 0
// and deactivates it only at the end, so the fade-out can be seen.
void TamagochiCatBoard::SwitchFade(bool enable) {
    if (!m_fadeAfterBackLayer) return;
    Object& fade = *m_fadeAfterBackLayer;
    if (enable) fade.SetActive(true);
    // When the board is left and entered again within half a second, the earlier fade would
    // otherwise keep pulling the alpha the other way.
    engine::CancelTweens(fade);
    Tween(fade).FadeTo(enable ? kFadeAlpha : 0, kFadeTime).OnComplete([&fade, enable] {
        if (!enable) fade.SetActive(false);
    });
}

void TamagochiCatBoard::StartFlyCoinsToHud(Object& coinObj, int coinsCount, bool changeParent,
                                           std::string_view placement) {
    // The target is where the coins button is at this moment; a button that moves afterwards is
    // not followed.
    FlyingCoins::FlyCopy(coinObj, changeParent ? m_hudLayer.Get() : nullptr, m_buttonCoins->WorldPosition(), coinsCount,
                         placement, kCoinFlightTime);
}
