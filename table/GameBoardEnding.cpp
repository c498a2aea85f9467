/*
 * Decides when a level is won or lost, opens the matching dialog and clears the table when the
 * player leaves. The frame update asks EndLevelIfTableIsEmpty, which tries the win check and then
 * the lose check. Both set m_gameplayFinsihed before they start their delay, so later frames do
 * not start a second dialog. The delayed calls are tied to m_level, while the scatter flights are
 * not.
 */
#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "online/analytics/AnalyticsRealization.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/lockers/CardLocker.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr float kFirstLevelWinDelay = 0.7f;
constexpr float kLoseDialogDelay = 0.6f;
constexpr float kHudLeaveDelay = 0.2f;

// The length of one flight, and the wait before the first piece leaves.
struct Scatter {
    float time;
    float firstDelay;
};

constexpr Scatter kFastScatter{0.8f, 0.1f};
constexpr Scatter kSlowScatter{1.5f, 0.8f};
constexpr float kScatterStep = 0.05f;
/// Nearer to the centre than this, a card has no direction of its own.
constexpr float kAtCentre = 0.1f;

Vec2 BehindBoard(const Object& object, float layerScale) {
    // The target lies one game width further out along the line from the layer's origin through
    // the piece. Dividing by the layer scale turns screen size into local units: a width of 1000
    // at scale 0.5 gives 2000. A piece at the origin gets a fixed direction, since a zero vector
    // cannot be normalized.
    const Vec2 from = object.LocalPosition();
    const Vec2 direction = glm::length(from) < kAtCentre ? Vec2(0, 1) : glm::normalize(from);
    return from + direction * (static_cast<float>(Globals::gGameWidth) / layerScale);
}

engine::Tween FlyAway(Object& object, Vec2 to, bool fast, int turn) {
    const Scatter& scatter = fast ? kFastScatter : kSlowScatter;
    return engine::Tween(object)
        .MoveLocalTo(to, scatter.time)
        .Delay(scatter.firstDelay + kScatterStep * static_cast<float>(turn));
}

}  // namespace

void GameBoard::CheckIfNeedWinDialog() {
    if (Globals::gLevelTesterInfo.m_active || App().GetDialog(DialogTypes::WIN_DIALOG)) return;
    if (m_gameplayFinsihed || !m_cards.empty() || !m_additionalTask->IsTaskFullyCompleted()) return;
    // This must come before the delay is read below, and it only raises it.
    if (m_investigationIdx == 1 && m_boardIdx == 1) SetCreateWinDialogDelay(kFirstLevelWinDelay);
    m_gameplayFinsihed = true;
    engine::After(m_level, m_createWinDialogDelay, [this] { OpenWinDialog(); });
}

void GameBoard::OpenWinDialog() {
    // The event is sent here and not in HandOverToWinDialog, which the debug win also uses.
    if (!Globals::gInTamagochiMode) CommonFunctions::AFSendProgressionEvent(GetLevelStrNameForStatistic(false));
    HandOverToWinDialog();
}

void GameBoard::HandOverToWinDialog() {
    std::vector<engine::Ref<Object>> deckCards;
    // The references are collected and passed on before the deck's own list is cleared; afterwards
    // the deck no longer lists these cards.
    for (const DeckCard* card : m_deck->m_deckCards) deckCards.emplace_back(card->GetObject());
    App().CreateWinDialog(m_loadedByFileOpenDialog, deckCards, m_wasDecreasedHeartOnStart);
    m_deck->m_deckCards.clear();
    HideHudeAfterWinDialog();
}

void GameBoard::SetCreateWinDialogDelay(float seconds) {
    // Requests are merged by taking the longest, so a short effect cannot cut off a long one: with
    // 2 s left, a request for 1.5 s changes nothing. The frame update counts the value down.
    m_createWinDialogDelay = std::max(m_createWinDialogDelay, seconds);
}

void GameBoard::CheckIfNeedLoseDialog() {
    if (m_gameplayFinsihed || App().GetDialog(DialogTypes::LOSE_DIALOG) || !IsLoseDialogShouldBeTaskNotCompleted())
        return;
    m_gameplayFinsihed = true;
    engine::After(m_level, kLoseDialogDelay, [this] { CreateLoseDialog(false); });
}

bool GameBoard::IsLoseDialogShouldBeTaskNotCompleted() const {
    return m_cards.empty() && !m_additionalTask->IsTaskFullyCompleted();
}

void GameBoard::CreateLoseDialog(bool hideHudDownPart) {
    if (hideHudDownPart) HideHudDownPart(kHudLeaveDelay);
    App().CreateLevelLoseDialog(GetAdd5CardsCost());
    Profile().LevelLoseDialogStarted();
    if (!Globals::gInTamagochiMode)
        AnalyticsRealization::EndProgressionEvent(GetLevelStrNameForStatistic(true), false, 0);
}

void GameBoard::ForceCompleteAdditionalTask() {
    m_additionalTask->SetFullyCompleted();
    // The flag has to be lowered first, or the win check would return at once. If cards are still
    // on the table, no dialog opens and play goes on.
    m_gameplayFinsihed = false;
    CheckIfNeedWinDialog();
}

/// However the table came to be empty, and also when play was reopened on an empty one.
void GameBoard::EndLevelIfTableIsEmpty() {
    // The table does not count as cleared before the opening deal has finished, nor while cards
    // are still on their way to the deck.
    if (!m_cardsUnfoldfinished || !m_cards.empty() || m_deck->GetFlyedToDeckCardsCount() > 0) return;
    // An open dialog only postpones the end, as the next frame asks again.
    if (App().GetDialogsCount() > 0) return;
    // At most one of the two can act, since winning needs the side task completed and losing needs
    // it not completed.
    CheckIfNeedWinDialog();
    CheckIfNeedLoseDialog();
}

bool GameBoard::IsRemovalUnderWay() const {
    return m_cards.empty() || IsLockerRemovingCards() || m_deck->IsHitPlayingOut() || m_ropeCardInClickQueue;
}

std::string GameBoard::GetLevelStrNameForStatistic(bool canAddLuckyMarker) const {
    // Investigation 3, board 12 gives "3_12", or "lucky_3_12" when the marker is allowed and the
    // level was to be made lucky.
    return fmt::format("{}{}_{}", canAddLuckyMarker && m_needMakeLucky ? "lucky_" : "", m_investigationIdx, m_boardIdx);
}

void GameBoard::MakeExitToMapActions() {
    MoveCardsBehindBoardOnLoseLevel(true);
    MoveLockersBehindBoardOnLoseLevel(true);
}

// The flights outlast the level, since the map comes back while the table is still being cleared.
void GameBoard::MoveCardsBehindBoardOnLoseLevel(bool hightSpeed) {
    HideScrollBorders((hightSpeed ? kFastScatter : kSlowScatter).time);
    int turn = 0;
    for (Card* card : m_cards) {
        const Vec2 to = BehindBoard(card->GetObject(), m_cardsLayerScale);
        // The trigger waits for the card's own turn, so m_opened is read when the flight starts
        // and not when it is planned.
        FlyAway(card->GetObject(), to, hightSpeed, turn).OnStart([card] {
            card->SetTrigger(card->m_opened ? "lose_board_opened" : "lose_board_closed");
        });
        const CardLocker* locker = card->m_attachedLocker;
        if (locker && locker->IsLockerShouldMoveOnLoseBoardByTween())
            FlyAway(locker->GetObject(), to, hightSpeed, turn);
        ++turn;
    }
}

void GameBoard::MoveLockersBehindBoardOnLoseLevel(bool hightSpeed) {
    int turn = 0;
    for (const CardLocker* locker : m_cardLockers) {
        // Attached lockers are left to the card flights. The turn advances only for lockers that
        // do fly, so skipped ones leave no gap.
        if (!locker || locker->m_attachedCard) continue;
        FlyAway(locker->GetObject(), BehindBoard(locker->GetObject(), m_cardsLayerScale), hightSpeed, turn++);
    }
}
