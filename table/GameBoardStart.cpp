/*
 * Flies the cards in from above the screen and then opens the board for play. The work is split
 * into two update steps that flags keep from running twice, and both wait for IsReadyForStartStep.
 * The first records where each card belongs, lifts it away and schedules its flight; a timer then
 * sets m_cardFlyToBoardFinished, which lets the second one add boosters, drop placeholders and
 * open the uncovered cards.
 */
#include <algorithm>

#include "core/app/Globals.h"
#include "core/audio/SoundsManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/lockers/CardLocker.h"

namespace {

constexpr int kFirstStartFrame = 2;
// The cards wait above the screen, drawn together toward its middle.
constexpr float kWaitingSpread = 0.4f;
constexpr float kWaitingHeight = 200;

// With 10 cards the last one starts at 0.01 + 9 * 0.075 = 0.685 and lands at 1.485. The deck shows
// at 0.75 + 0.41 = 1.16, and the flight counts as finished at 0.75 + 1.51 = 2.26.
constexpr float kFirstCardDelay = 0.01f;
constexpr float kCardInterval = 0.075f;
constexpr float kFlyTime = 0.8f;
// Both count from the end of the last card's interval.
constexpr float kDeckShowDelay = 0.41f;
constexpr float kFlyFinishDelay = 1.51f;

// Must run before LiftAboveScreen moves the card: the local position is the target of the flight,
// and the world x decides its turn.
void RememberPlace(Card& card) {
    const engine::Object& object = card.GetObject();
    card.InitOverRightBorderOnStartBoard();
    card.m_initialPosGlobal = object.WorldPosition();
    card.m_initialPosLocal = object.LocalPosition();
    card.m_initialEulerAngles = object.WorldRotation();
}

void LiftAboveScreen(Card& card, float layerScale) {
    // The division turns the height into the units of the scaled layer: a game height of 1000 and
    // a scale of 0.5 give (200 + 500) / 0.5 = 1400.
    const float y = (kWaitingHeight + static_cast<float>(Globals::gGameHeight) / 2) / layerScale;
    card.GetObject().SetLocalPosition({kWaitingSpread * card.m_initialPosLocal.x, y});
    // A locker that does not follow its card would never come down again.
    if (CardLocker* locker = card.m_attachedLocker; locker && locker->m_needSetPosAndScaleFromCardImage) {
        locker->GetObject().SetWorldPosition(card.GetObject().WorldPosition());
    }
}

void FlyToPlace(Card& card) {
    card.GetObject().SetActive(true);
    engine::Tween(card.GetObject()).MoveLocalTo(card.m_initialPosLocal, kFlyTime).Ease(engine::Ease::OutSine);
    card.SetTrigger(card.m_initialPosLocal.x < 0 ? "fly_to_board_left" : "fly_to_board_right");
}

}  // namespace

bool GameBoard::IsReadyForStartStep() const {
    return m_updateCnt >= kFirstStartFrame && m_needSkipFixedUpdatesCnt == 0;
}

void GameBoard::UpdateStartCardsFlyToBoard() {
    // An empty table returns before the flag is set, so the start is tried again on later updates.
    if (m_cardFlyToBoardStarted || m_cards.empty() || !IsReadyForStartStep()) return;
    m_cardFlyToBoardStarted = true;
    m_cardsLayerScale = m_cardsLayer->Parent()->LocalScale().x;
    PlaySound("start_board");

    CheckCardsOverRightBorder(false);
    InitLeftAndRightScrollBorders();
    CheckIfNeedScrollCardsLeft(false);
    // Places are recorded before the layer moves to its leftmost position; ShowWideBoard later
    // scrolls back to the x saved here.
    for (Card* card : m_cards) RememberPlace(*card);
    m_cardsLayerInitialPos = m_cardsLayer->WorldPosition();
    MoveCardsToMaximalLeftPosition(false);

    std::vector<Card*> leftToRight(m_cards.begin(), m_cards.end());
    // Sorts a copy, so m_cards keeps its order; cards with equal x keep their order from it.
    std::ranges::stable_sort(leftToRight, {}, [](const Card* card) { return card->m_initialPosGlobal.x; });
    float delay = 0;
    for (Card* card : leftToRight) {
        LiftAboveScreen(*card, m_cardsLayerScale);
        card->After(kFirstCardDelay + delay, [card] { FlyToPlace(*card); });
        delay += kCardInterval;
    }
    engine::After(m_level, delay + kDeckShowDelay, [this] { m_deck->StartShowAnim(); });
    engine::After(m_level, delay + kFlyFinishDelay, [this] {
        // The board has to settle once more before UpdateOpenUpperCardsOnStart may run.
        m_needSkipFixedUpdatesCnt = kSettleSteps;
        m_cardFlyToBoardFinished = true;
    });
}

void GameBoard::UpdateOpenUpperCardsOnStart() {
    if (m_wasOpenUpperCardsOnStart || !m_cardFlyToBoardFinished || !IsReadyForStartStep()) return;
    CreateBoosterRocketsIfNeed();
    CreateBoosterJokerIfNeed();
    const std::vector<CardLocker*> boxes = GetUpperCardLockersByName("surprize_box");
    if (!boxes.empty()) engine::Random().Pick(boxes)->SetSurprizeBoxLockerMaxHealth();
    ShowHudOnStartBoard();

    // Placeholders must go first, or OpenUpperCards would treat them as cards to open.
    RemovePlaceholders();
    OpenUpperCards(true, true);
    for (CardLocker* locker : std::vector(m_cardLockers)) {
        if (locker) locker->ShowLockersOnStartBoard();
    }
    if (m_scrollBoard) ShowWideBoard();
    UpdateCardsImageColor();
    m_wasOpenUpperCardsOnStart = m_cardsUnfoldfinished = true;
}

void GameBoard::RemovePlaceholders() {
    for (Card* placeholder : FindCards(&Card::m_dummyCard)) {
        // The locker outlives its placeholder and stays on the table with no card.
        if (CardLocker* locker = placeholder->m_attachedLocker) locker->m_attachedCard = nullptr;
        placeholder->GetObject().DestroyNow();
    }
    // DestroyNow has already emptied these references, which is how the entries to drop are found.
    std::erase_if(m_cards, [](const Card* card) { return !card; });
}

void GameBoard::ShowWideBoard() {
    MoveCardsLayerToPosition(m_cardsLayerInitialPos.x, m_showScrollBoardOnStartTime, true, true);
    SetIgnoreMouseInputTime(m_showScrollBoardOnStartTime);
    m_timeToNotMoveCardsLayerLeft = m_showScrollBoardOnStartTime;
    CreateScrollTutorialIfNeed();
}
