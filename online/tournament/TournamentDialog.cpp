/*
 * Builds the list of standings once, in Init, and then keeps it in step with the clock, the
 * scrolling and the player's presses. Whether time is left and which place the player's own panel
 * holds decide both the caption of the play button and what a press on it does. Update renews the
 * texts, closes prize bubbles on scrolling, pins the own row and reads chest presses, while
 * LateUpdate moves the button. The tournament is held weakly, so methods lock it anew and cope
 * with its absence.
 */
#include "online/tournament/TournamentDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/text/Formatting.h"
#include "core/text/RichText.h"
#include "core/util/Assert.h"
#include "core/util/SceneUtil.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"
#include "online/tournament/TournamentPlayerPanel.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(TournamentDialog);

namespace {

constexpr int kFramesBetweenRefreshes = 150;
constexpr float kPanelMoveTolerance = 2;
/// How quickly the borrowed play button glides between its place on the map and the foot of the dialog, per second.
constexpr float kButtonGlideRate = 10;
constexpr float kCloseDelay = 0.2f;
constexpr float kSceneReturnDelay = 0.4f;
constexpr float kInfoIgnoreTime = 1;
constexpr float kInfoHideTime = 0.8f;
// TournamentPlayerPanel.cpp has the same limit for its chests. The two must agree, or the caption
// would offer a prize to a place without a chest.
constexpr int kLastRewardedPlace = 10;

constexpr int kPlayText = 1;
constexpr int kContinueText = 28;
constexpr int kEndedText = 679;
constexpr int kTakePrizeText = 683;
constexpr int kEnterText = 681;

}  // namespace

void TournamentDialog::Describe(engine::Fields<TournamentDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &TournamentDialog::m_closeButton)
        .Add("infoButton", &TournamentDialog::m_infoButton)
        .Add("timeLeftText", &TournamentDialog::m_timeLeftText)
        .Add("panelsRoot", &TournamentDialog::m_panelsRoot)
        .Add("playerDummyDown", &TournamentDialog::m_playerDummyDown)
        .Add("playerDummyUp", &TournamentDialog::m_playerDummyUp)
        .Add("upperRectDummyObj", &TournamentDialog::m_upperRectDummyObj)
        .Add("downRectDummyObj", &TournamentDialog::m_downRectDummyObj)
        .Add("hint", &TournamentDialog::m_hint);
}

// The order matters: BorrowedButton finds the button only after Take, its home must be noted
// before LateUpdate starts moving it, and the caption depends on m_playerPanel, which
// CreateUserPanels sets.
void TournamentDialog::Init(std::string_view forcePlayerName) {
    TournamentController* controller = App().m_tournamentController.Get();
    Tournament* tournament = controller ? controller->GetTournamentByType(TournamentType::Daily) : nullptr;
    if (tournament) m_tournament = tournament->weak_from_this();
    BindButtons({m_closeButton.Get(), m_infoButton.Get()});
    m_buttonPlay.Take(*this);
    if (engine::Object* button = BorrowedButton()) m_buttonPlayHomeX = button->WorldPosition().x;
    CreateUserPanels(forcePlayerName);
    UpdateTimeLeftText();
    UpdatePlayButtonText();
}

// Keeps the order of the standings. While the player has no uid no row counts as his own, so
// m_playerPanel stays empty.
void TournamentDialog::CreateUserPanels(std::string_view forcePlayerName) {
    const Tournament* tournament = m_tournament.lock().get();
    const TournamentController* controller = App().m_tournamentController.Get();
    if (!tournament || !controller) return;
    const std::string& ownUid = controller->GetUserUid();
    for (const TournamentPlayerData& row : tournament->GetAllPlayersTournamentData()) {
        const bool mine = !ownUid.empty() && row.player_uid == ownUid;
        const InternetUserData* player = tournament->GetPlayerInfoByUid(row.player_uid);
        // Only the player's own row may lack an entry among the known players; it then takes name
        // and region from the saved data.
        if (!myassert(player || mine, "A row of the standings names no player")) continue;
        if (player && player->ban != 0 && !mine) continue;
        const InternetUserData own = player ? *player : controller->Data().internetUserData;

        engine::Object& object = engine::Instantiate("prefabs/interface/tournament_player_panel", m_panelsRoot.Get());
        auto* panel = object.Get<TournamentPlayerPanel>();
        if (!myassert(panel)) continue;
        panel->Init(own, mine ? tournament->GetMainTournamentData() : row, mine ? forcePlayerName : "", mine);
        m_tournamentPanels.emplace_back(panel);
        if (mine) m_playerPanel = panel;
    }
    // Not in the standings of a running tournament yet, the player reads how to enter, with its words of action
    // picked out. Once the day is over there is nothing left to enter.
    const bool needsHint = !m_playerPanel && tournament->GetTournamentTimeLeft() > 0;
    m_hint->SetActive(needsHint);
    if (auto* label = m_hint->Find<engine::Label>("text"); label && needsHint) {
        label->SetText(CommonFunctions::BuildTextWithColorTags(App().GetGameText(kEnterText), engine::Color::Gray(1)));
    }
}

// False also when the tournament is gone, so callers that act on it test for that separately.
bool TournamentDialog::HasEnded() const {
    const Tournament* tournament = m_tournament.lock().get();
    return tournament && tournament->GetTournamentTimeLeft() <= 0;
}

// The place the panel copied in Init, so caption and prize agree with the number on screen even if
// the standings change meanwhile.
int TournamentDialog::OwnPlace() const {
    return m_playerPanel ? m_playerPanel->PlayerData()._number : -1;
}

void TournamentDialog::UpdateTimeLeftText() {
    const Tournament* tournament = m_tournament.lock().get();
    const float timeLeft = tournament ? tournament->GetTournamentTimeLeft() : 0;
    m_timeLeftText->SetText(timeLeft > 0 ? CommonFunctions::ConvertTimeToStrForTextLabel(timeLeft, true)
                                         : App().GetGameText(kEndedText));
}

void TournamentDialog::UpdatePlayButtonText() {
    MapBoard* map = App().m_mapBoard;
    if (m_tournament.expired() || !map) return;
    // A player without a row is treated as if the day were over: the close and info buttons go,
    // and the caption is text 28.
    const bool ended = HasEnded() || !m_playerPanel;
    m_closeButton->SetActive(!ended);
    m_infoButton->SetActive(!ended);
    if (!m_playerPanel) return map->SmoothChangePlayButtonTextToText(App().GetGameText(kContinueText));
    if (App().GetActiveBoard() != map) return;
    const int place = OwnPlace();
    // While time is left the caption is text 1. After the end place 4 gives 683, while place 11 or
    // an unplaced -1 gives 28.
    const int caption = !HasEnded()                                 ? kPlayText
                        : place >= 1 && place <= kLastRewardedPlace ? kTakePrizeText
                                                                    : kContinueText;
    map->SmoothChangePlayButtonTextToText(App().GetGameText(caption));
}

void TournamentDialog::Update() {
    Dialog::Update();
    if (m_onClose) return;
    if (++m_updateCnt % kFramesBetweenRefreshes == 0) {
        UpdateTimeLeftText();
        UpdatePlayButtonText();
    }
    if (m_playerPanel) {
        const float y = m_playerPanel->GetObject().WorldPosition().y;
        // The stored height changes only when the tolerance is passed, so slow scrolling adds up:
        // at 1.5 units a frame, the second frame makes 3 and closes the bubbles.
        if (std::abs(y - m_playerPanelPosY) > kPanelMoveTolerance) {
            m_playerPanelPosY = y;
            HidePrizes(nullptr);
        }
    }
    CheckIfNeedRelinkPlaerPanel();
    CheckClickOnChest();
}

void TournamentDialog::LateUpdate() {
    // The list scrolls under a button that stands at the foot of the dialog, and goes home again as the dialog leaves.
    engine::Object* button = BorrowedButton();
    MapBoard* map = App().m_mapBoard;
    if (!button || !map || !map->m_buttonPlayDummyPosObj) return;
    const float target = m_onClose ? m_buttonPlayHomeX : map->m_buttonPlayDummyPosObj->WorldPosition().x;
    engine::Vec2 position = button->WorldPosition();
    // Covers a share of the remaining way: at 60 frames a second 10/60, a sixth, each frame. The
    // cap at 1 keeps a frame longer than 0.1 seconds from overshooting the target.
    position.x += (target - position.x) * std::min(1.0f, engine::Time().Delta() * kButtonGlideRate);
    button->SetWorldPosition(position);
}

// Null unless the dialog both holds the button and has it inside its own object, so the glide and
// the final reset leave it alone while another dialog has it.
engine::Object* TournamentDialog::BorrowedButton() const {
    MapBoard* map = App().m_mapBoard;
    engine::Object* button = map ? map->m_buttonPlay.Get() : nullptr;
    return button && m_buttonPlay.Is(*button) && button->IsInside(GetObject()) ? button : nullptr;
}

// Only the visible row moves to a dummy; the panel object stays in the list, and its height tells
// where the row belongs. With the dummies at 100 and 700, a panel at 80 pins the row below and one
// back at 100 releases it. At most one flag is set, so a jump from below the list to above it
// takes two frames: first home, then up.
void TournamentDialog::CheckIfNeedRelinkPlaerPanel() {
    if (!m_playerPanel) return;
    engine::Object& row = m_playerPanel->RootObj();
    engine::Object& home = m_playerPanel->GetObject();
    const float y = home.WorldPosition().y;
    const float down = m_playerDummyDown->WorldPosition().y;
    const float up = m_playerDummyUp->WorldPosition().y;
    const auto pinTo = [&row](engine::Object& parent) {
        row.SetParent(&parent, engine::Keep::Local);
        row.SetLocalPosition(engine::Vec2(0));
    };
    if (!m_playerRelinkedDown && !m_playerRelinkedUp && y < down) {
        pinTo(*m_playerDummyDown);
        m_playerRelinkedDown = true;
    } else if (m_playerRelinkedDown && y >= down) {
        pinTo(home);
        m_playerRelinkedDown = false;
    } else if (!m_playerRelinkedDown && !m_playerRelinkedUp && y > up) {
        pinTo(*m_playerDummyUp);
        m_playerRelinkedUp = true;
    } else if (m_playerRelinkedUp && y <= up) {
        pinTo(home);
        m_playerRelinkedUp = false;
    }
}

// A press outside the band between the two dummies changes nothing. Inside it, a press beside the
// chests closes the open bubbles, and so does one on a chest already open, since ShowPrize then
// answers false and nothing is skipped.
void TournamentDialog::CheckClickOnChest() {
    if (!engine::Input().WasPressed()) return;
    const engine::Vec2 point = engine::Input().PointerPosition();
    if (point.y < m_downRectDummyObj->WorldPosition().y || point.y > m_upperRectDummyObj->WorldPosition().y) return;
    const TournamentPlayerPanel* opened = nullptr;
    for (const auto& panel : m_tournamentPanels) {
        if (!panel || !panel->IsOnChest(point) || !panel->ShowPrize()) continue;
        panel->PrizesBack().SetParent(&GetObject(), engine::Keep::World);
        opened = panel.Get();
    }
    HidePrizes(opened);
}

void TournamentDialog::HidePrizes(const TournamentPlayerPanel* skip) {
    for (const auto& panel : m_tournamentPanels) {
        if (panel && panel.Get() != skip && panel->HasChest()) panel->HidePrize();
    }
}

void TournamentDialog::HandleButtonPress(engine::Object& gameObj) {
    MapBoard* map = App().m_mapBoard;
    if (&gameObj == m_closeButton) {
        PlaySound("button_click");
        Close(kCloseDelay);
        if (map) map->ShowActionPointsAndPersonsOnBack(kSceneReturnDelay, kSceneReturnDelay);
    } else if (&gameObj == m_infoButton) {
        PlaySound("button_click");
        // Longer than the 0.8 seconds of the movement below. The dialog is only moved aside, since
        // the rules dialog brings it back.
        m_ignoreInputTimeLeft = kInfoIgnoreTime;
        MakeCloseMovement(kInfoHideTime, 0);
        App().CreateTournamentInfoDialog();
    } else if (m_buttonPlay.Is(gameObj)) {
        Close(0);
        MakeClickOnPlayButtonAction();
    } else {
        myassert(false, "Not a button of the tournament dialog");
    }
}

// While time is left the press starts the map's usual action. After the end a rewarded place sends
// its chest flying and the tournament is not removed here; without a chest to take it is removed
// at once.
void TournamentDialog::MakeClickOnPlayButtonAction() {
    // The strong pointer keeps the object alive until the method returns, also through
    // RemoveTournament.
    const auto tournament = m_tournament.lock();
    MapBoard* map = App().m_mapBoard;
    if (!tournament || !map) return;
    if (!HasEnded()) return map->MakeClickPlayButtonAction();

    const int place = OwnPlace();
    engine::Object* chest = m_playerPanel ? m_playerPanel->ChestObj() : nullptr;
    if (place >= 1 && place <= kLastRewardedPlace && chest) {
        if (!myassert(App().GetActiveBoard() == map, "The chest flies on the map only")) return;
        CommonFunctions::ApplayOverrideSortingToCanvases(chest, true);
        map->StartFlyTournamentGiftToCenter(*chest, 0, place);
        return;
    }
    App().m_tournamentController->RemoveTournament(*tournament);
}

void TournamentDialog::BeforeDestroyFunc() {
    // The dialog can go before the glide is over, so the button is set on its home x at once,
    // before the base clean-up, while it is still found here.
    if (engine::Object* button = BorrowedButton()) {
        button->SetWorldPosition(engine::Vec2(m_buttonPlayHomeX, button->WorldPosition().y));
    }
    PlayButtonDialog::BeforeDestroyFunc();
}

void TournamentDialog::WasShownAfterTournamentInfo() {
    m_buttonPlay.Take(*this);
}
