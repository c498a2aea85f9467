// The card table's side of the tutorials: which script a level or a moment of play calls for, the idle hint of the
// first boards, and the blinks and tap tests that the scripts use.

#include <algorithm>
#include <array>

#include "core/app/GameApp.h"
#include "core/dialog/Dialog.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "dialogs/tutorial/TutorialHand.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/hud/ComboBar.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr std::string_view kYes = "yes";

/// The first levels open with their script once the cards have come down.
constexpr float kFirstLevelsDelay = 2.5f;
constexpr float kFirstLevelsInputPause = 3;
/// A locker's script waits until the table has settled.
constexpr float kLockerScriptDelay = 4;
constexpr float kLockerScriptInputPause = 5;
/// These three need the table to have shown its first uncovering.
constexpr float kSlowLockerExtra = 1.5f;
constexpr float kPlayScriptDelay = 1;
constexpr float kPlayScriptInputPause = 2;
constexpr float kScrollScriptDelay = 3.5f;
constexpr float kJokerScriptDelay = 0.8f;
constexpr float kJokerScriptInputPause = 1;
constexpr float kMissTurnDelay = 0.6f;
constexpr float kMissTurnInputPause = 1;
constexpr float kAdd5CardsDelay = 1;
constexpr float kAdd5CardsInputPause = 1;
/// The first boards blink the possible moves after this much idle time.
constexpr float kIdleHintTime = 4;
constexpr int kIdleHintBoards = 3;
constexpr int kJokerScriptBoard = 3;
constexpr int kJokerOnJokerText = 43;

/// Kinds whose script waits for them to be uncovered, and the paint can, whose script waits for its blots.
constexpr std::array<std::string_view, 3> kKindsNotAtStart = {"key", "stungun_battery", "paint_can"};

bool IsSet(std::string_view flag) {
    return Profile().GetFlag(flag) == kYes;
}

bool IsInFirstInvestigation() {
    return Profile().GetActiveInvestigationId() == 1;
}

/// No dialog is open or on its way, and no tester plays.
bool IsFreeForScript() {
    return App().GetDialogsCount() == 0 && !Globals::gLevelTesterInfo.m_active;
}

/// When a script that was put off is due: its own wait has kept the others away, but one may have opened anyway.
bool IsStillFree() {
    return std::ranges::none_of(App().m_dialogs, [](const Dialog* dialog) { return dialog; }) &&
           !Globals::gLevelTesterInfo.m_active;
}

std::string TutorialMarkerOfKind(std::string_view kind) {
    if (kind == "up_card" || kind == "down_card") return "tutor_up_down_card";
    return "tutor_" + std::string(kind);
}

}  // namespace

void GameBoard::CreateTutorialIfNeed() {
    const int linearLevel = Profile().GetLinearLevel();
    std::string marker;
    float delay = kFirstLevelsDelay;
    float inputPause = kFirstLevelsInputPause;
    if (m_investigationIdx == 1 && IsInFirstInvestigation() && !Globals::gLevelTesterInfo.m_active) {
        if (m_boardIdx == 1 && linearLevel == 1) marker = "first_level";
        if (m_boardIdx == 2 && linearLevel == 2) marker = "combo_meter";
    }
    int lockerIdx = -1;
    if (marker.empty()) {
        marker = GetNeededTutorialMarker(lockerIdx);
        if (marker.empty() || Globals::gLevelTesterInfo.m_active) return;
        Profile().SetFlag(marker, kYes);
        const bool slow =
            marker == "tutor_overturn_locker" || marker == "tutor_spyglass" || marker == "tutor_safe_suit";
        const float extra = slow ? kSlowLockerExtra : 0;
        delay = kLockerScriptDelay + extra;
        inputPause = kLockerScriptInputPause + extra;
    }
    SetIgnoreMouseInputTime(inputPause);
    // Keeps scripts of play, which look for a free screen, from opening over this one.
    App().m_timeToShedulledAddDialog = delay;
    engine::After(m_level, delay, [marker] { App().CreateTutorialDialog(marker, -1); });

    if (marker != "tutor_chain") return;
    // The first pile card frees the chained card, so that the lesson's one tap works.
    if (!myassert(lockerIdx >= 0 && lockerIdx < static_cast<int>(m_cardLockers.size()), "no such locker")) return;
    const CardLocker* chain = m_cardLockers[lockerIdx];
    if (!chain || !chain->m_attachedCard || m_deck->m_deckCards.empty()) return;
    const Card& chained = *chain->m_attachedCard;
    m_deck->m_deckCards.back()->SetSuitAndName(
        CommonFunctions::GetForceNearCardNameAndSuit(chained.m_name, chained.m_suit, nullptr), true);
}

void GameBoard::FitOpenCardToChainedCard(const Card& chained) {
    const CardLocker* chain = chained.m_attachedLocker;
    if (CommonFunctions::IsNearCardsNames(m_deck->m_upperCardName, chained.m_name, m_deck->m_upperCardSuit,
                                          chained.m_suit, chain)) {
        return;
    }
    m_deck->ChangeUpperCardNameSuitAndImage(
        CommonFunctions::GetForceNearCardNameAndSuit(chained.m_name, chained.m_suit, nullptr));
}

std::string GameBoard::GetNeededTutorialMarker(int& cardLockerIdx) const {
    cardLockerIdx = -1;
    for (int index = 0; index < static_cast<int>(m_cardLockers.size()); ++index) {
        const CardLocker* locker = m_cardLockers[index];
        if (!locker || std::ranges::find(kKindsNotAtStart, locker->m_name) != kKindsNotAtStart.end()) continue;
        std::string marker = TutorialMarkerOfKind(locker->m_name);
        if (!IsSet(marker)) {
            cardLockerIdx = index;
            return marker;
        }
    }
    for (const Card* card : m_cards) {
        std::string marker = card->m_name == "red" || card->m_name == "black" ? "tutor_red_black_card"
                             : card->m_doubleCard                             ? "tutor_double_card"
                                                                              : "";
        if (!marker.empty() && !IsSet(marker)) return marker;
    }
    return {};
}

bool GameBoard::IfLockerTutorNeedOnFirstTimeLockerUpper(std::string_view lockerName) {
    return lockerName == "key" || lockerName == "stungun_battery";
}

CardLocker* GameBoard::GetLockerToTeach(std::string_view kind) const {
    const std::vector<CardLocker*> lockers = GetCardLockersByName(kind);
    const auto uncovered = std::ranges::find_if(lockers, [this](const CardLocker* locker) {
        return locker->m_attachedCard ? IsUpperCard(*locker->m_attachedCard) : IsUpperLocker(*locker);
    });
    if (uncovered != lockers.end()) return *uncovered;
    return lockers.empty() ? nullptr : lockers.front();
}

void GameBoard::OpenPlayTutorial(std::string_view marker, std::string_view flag, float delay, float inputPause) {
    Profile().SetFlag(flag, kYes);
    SetIgnoreMouseInputTime(inputPause);
    engine::After(m_level, delay, [this, marker = std::string(marker), flag = std::string(flag)] {
        if (IsStillFree() && !m_gameplayFinsihed) {
            App().CreateTutorialDialog(marker, -1);
        } else {
            // Another dialog got there first; the lesson waits for the next time.
            Profile().SetFlag(flag, "");
        }
    });
}

void GameBoard::CreateUncoveredLockerTutorialIfNeed(const CardLocker& locker) {
    if (!IfLockerTutorNeedOnFirstTimeLockerUpper(locker.m_name)) return;
    const std::string marker = TutorialMarkerOfKind(locker.m_name);
    if (IsSet(marker) || !IsFreeForScript() || !m_cardsUnfoldfinished) return;
    OpenPlayTutorial(marker, marker, kPlayScriptDelay, kPlayScriptInputPause);
}

void GameBoard::CreateBlotTutorialIfNeed() {
    if (IsSet("tutor_blot") || !IsFreeForScript()) return;
    OpenPlayTutorial("tutor_blot", "tutor_blot", kPlayScriptDelay, kPlayScriptInputPause);
}

void GameBoard::CreateScrollTutorialIfNeed() {
    if (IsSet("tutor_scroll") || !IsFreeForScript()) return;
    OpenPlayTutorial("tutor_scroll", "tutor_scroll", kScrollScriptDelay, kScrollScriptDelay);
}

void GameBoard::CreateJokerTutorialIfNeed() {
    if (m_investigationIdx != 1 || m_boardIdx != kJokerScriptBoard || IsSet("was_joker_tutor")) return;
    if (!IsFreeForScript() || m_cards.empty() || IsBoardHaveRightTurnRightNow()) return;
    App().m_timeToShedulledAddDialog = kJokerScriptDelay;
    OpenPlayTutorial("joker_tutor", "was_joker_tutor", kJokerScriptDelay, kJokerScriptInputPause);
}

void GameBoard::CreateMissTurnTutorialIfNeed() {
    if (IsSet("was_miss_turn") || !IsFreeForScript()) return;
    App().m_timeToShedulledAddDialog = kMissTurnDelay;
    OpenPlayTutorial("miss_turn", "was_miss_turn", kMissTurnDelay, kMissTurnInputPause);
}

bool GameBoard::IsAdd5CardsTutorDue() {
    return !m_gameplayFinsihed && m_deck->m_deckCards.empty() && !m_cards.empty() && m_buy5CardsButton->IsActive() &&
           !IsBoardHaveRightTurnRightNow() && !IsRemovalUnderWay();
}

void GameBoard::CheckIfNeedAdd5CardsTutor() {
    if (IsSet("was_add_5_cards_tutor") || !IsFreeForScript() || !IsAdd5CardsTutorDue()) return;
    App().m_timeToShedulledAddDialog = kAdd5CardsDelay;
    SetIgnoreMouseInputTime(kAdd5CardsInputPause);
    // Cards may still be on their way to the pile, or the last ones on their way off the table: then the offer of
    // five more would have nothing to be, and is left for another time.
    engine::After(m_level, kAdd5CardsDelay, [this] {
        if (!IsSet("was_add_5_cards_tutor") && IsStillFree() && IsAdd5CardsTutorDue()) {
            Profile().SetFlag("was_add_5_cards_tutor", kYes);
            App().CreateTutorialDialog("add_5_cards", -1);
        }
    });
}

void GameBoard::ShowJokerOnJokerMessage() {
    App().CreateTutorialDialog("", kJokerOnJokerText);
}

void GameBoard::UpdateShowPossibleMoves() {
    if (m_gameplayFinsihed || !m_cardFlyToBoardFinished) return;
    m_timeFromLastRightMove += engine::Time().Delta();
    if (m_timeFromLastRightMove < kIdleHintTime) return;
    m_timeFromLastRightMove = 0;
    if (m_investigationIdx == 1 && m_boardIdx >= 1 && m_boardIdx <= kIdleHintBoards && App().GetDialogsCount() == 0) {
        ShowPossibleMoves();
    }
}

void GameBoard::ShowPossibleMoves() {
    const std::vector<Card*> moves = BuildPossibleMoves(m_deck->m_upperCardName, m_deck->m_upperCardSuit, false);
    for (Card* card : moves) TutorialHand::BlinkTarget(&card->GetObject(), Vec2(1), 0);
    if (moves.empty() && !m_deck->m_deckCards.empty()) {
        TutorialHand::BlinkTarget(&m_deck->m_deckCards.back()->GetObject(), Vec2(1), 0);
    }
}

void GameBoard::TutorialBlinkCombometer() {
    if (m_comboBar) TutorialHand::BlinkTarget(&m_comboBar->GetObject(), Vec2(1), 0);
}

void GameBoard::TutorialBlinkUpperCard() {
    if (m_deck->m_upperCard) TutorialHand::BlinkTarget(&m_deck->m_upperCard->GetObject(), Vec2(1), 0);
}

void GameBoard::TutorialBlinkAllCardsOnBoard() {
    for (Card* card : m_cards) TutorialHand::BlinkTarget(&card->GetObject(), Vec2(1), 0);
}

bool GameBoard::IsClickPosOnButtonObj(Vec2 point, const Object* buttonObj) {
    return buttonObj && MapBoard::IsClickPosOnButtonObj(point, *buttonObj);
}

bool GameBoard::IsClickMousePosOnAdd5CardsButton(Vec2 point) const {
    return IsClickPosOnButtonObj(point, m_buy5CardsButton);
}

bool GameBoard::IsClickMousePosOnJokerButton(Vec2 point) const {
    return IsClickPosOnButtonObj(point, m_buttonJoker);
}

bool GameBoard::IsClickMousePosOnUndoButton(Vec2 point) const {
    return IsClickPosOnButtonObj(point, m_buttonUndo);
}

bool GameBoard::IsClickMousePosOnCard(Vec2 point, const Object* cardObj) {
    if (!myassert(cardObj && cardObj->Get<Card>(), "not a card")) return false;
    const auto* collider = cardObj->Get<engine::BoxCollider>();
    return collider && collider->Contains(point);
}
