// What a tap on the table does: taking a card, hitting a locker, pulling a rope.

#include <algorithm>
#include <array>
#include <utility>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/hud/ComboBar.h"
#include "table/lockers/CardLocker.h"
#include "table/lockers/RopeBridge.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"

using namespace CommonFunctions;
using engine::Object;
using engine::Vec2;

namespace {

/// Beyond the deck's own lock-out, so that a card has finished turning before it is thrown.
constexpr float kHitWaitAfterDeckTurn = 0.2f;
constexpr float kHitCardCoveredTime = 1;
constexpr float kTesterWaitForLocker = 10;

constexpr std::array kRightCardSounds{"click_on_right_card_00", "click_on_right_card_01", "click_on_right_card_02",
                                      "click_on_right_card_03"};

/// A locker that lies on a card leaves the tap to that card.
bool TakesTaps(const Object& object) {
    const CardLocker* locker = object.Get<CardLocker>();
    return !locker || (!locker->m_attachedCard && locker->Is(LockerKind::AddCards));
}

// The highest sibling index wins, whatever order the hits come in. Gives null where nothing takes
// the tap.
Object* TopmostObjectAt(Vec2 point) {
    Object* topmost = nullptr;
    for (const engine::BoxCollider* hit : engine::RaycastAll(point, {0, 1}, 1, "CardsLayer")) {
        Object& object = hit->GetObject();
        if (TakesTaps(object) && (!topmost || object.SiblingIndex() > topmost->SiblingIndex())) topmost = &object;
    }
    return topmost;
}

void RefuseCard(Card& card) {
    PlaySound("click_on_wrong_card");
    card.ClickOnWrongCard();
}

}  // namespace

void GameBoard::UpdateMouseInput() {
    if (!engine::Input().WasPressed() || App().GetDialogsCount() > 0 || Globals::gLevelTesterInfo.m_active) return;
    if (!m_cardsUnfoldfinished || !m_deck->m_deckUnfoldFinished || IsInputIgnored() || m_gameplayFinsihed) return;

    const Vec2 tap = engine::Input().PointerPosition();
    // CheckClickOnCard also returns true for a refused card, so only a change in the number of
    // cards on the table or in the deck shows that a move was made.
    const auto countCards = [this] { return std::pair(m_cards.size(), m_deck->m_deckCards.size()); };
    const auto cardsBefore = countCards();
    if (CheckClickOnCard(tap, false)) {
        if (countCards() != cardsBefore) HideShowAdditionalCardPanel();
    } else if (CheckClickOnDeck(tap)) {
        TurnDeckByTap();
    }
}

bool GameBoard::TurnDeckByTap() {
    if (!m_deck->IsCanOpenCardNow()) return false;
    HideShowAdditionalCardPanel();
    m_timeFromLastRightMove = 0;
    TurnDeck(true);
    UpdateCardsImageColor();
    return true;
}

bool GameBoard::CheckClickOnDeck(Vec2 clickPos) const {
    const Object* object = TopmostObjectAt(clickPos);
    return object && m_deck->IsDeckCardObj(object);
}

// A true result means that the tap is used up, which includes a covered card or one that does not
// match; false lets UpdateMouseInput try the deck.
bool GameBoard::CheckClickOnCard(Vec2 clickPos, bool forceNearNames) {
    const Object* object = TopmostObjectAt(clickPos);
    if (!object) return false;
    if (Card* card = object->Get<Card>()) return ClickOnCard(*card, forceNearNames);

    CardLocker* locker = object->Get<CardLocker>();
    if (locker && !locker->m_deleteEffectWasStarted) locker->SetTrigger("wrong_click_action");
    return false;
}

bool GameBoard::ClickOnCard(Card& card, bool forceNearNames) {
    CardLocker* locker = card.m_attachedLocker;
    if (!card.m_canApplayMouseClick || (locker && locker->m_deleteEffectWasStarted)) return false;

    const bool actsByClick = locker && locker->IsLockerCanMakeActionByClick();
    const bool reachable = IsUpperCard(card) && !IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(card);
    // A closed card passes only when its locker acts by a tap, and even then nothing may cover it.
    if (!reachable || (!card.m_opened && !actsByClick)) {
        card.ClickOnNotUpperCard();
        PlaySound("click_on_wrong_card");
        return true;
    }
    if (actsByClick) {
        locker->MakeActionByClickOnLocker();
        m_timeFromLastRightMove = 0;
        return true;
    }

    const bool lockOrKey = card.m_name == "lock" || card.m_name == "key";
    if (lockOrKey || card.m_name == "stungun" || card.m_name == "stungunbattery") {
        const bool paired = lockOrKey ? CheckClickOnLockKeyCard(card) : CheckClickOnStungunBatteryCard(card);
        if (!paired) RefuseCard(card);
        return paired;
    }
    return PlayCard(card, forceNearNames);
}

// forceNearNames skips the match against the deck's open card. It is set for a rope card whose
// turn has come, because the card it lands on need not match it.
bool GameBoard::PlayCard(Card& card, bool forceNearNames) {
    const CardLocker* locker = card.m_attachedLocker;
    if (!forceNearNames &&
        !IsNearCardsNames(m_deck->m_upperCardName, card.m_name, m_deck->m_upperCardSuit, card.m_suit, locker)) {
        if (!card.m_inOpenProcess) RefuseCard(card);
        return true;
    }

    // A rope card that still waits goes first: the match above was made against its name, so it
    // has to be on the deck before this card follows.
    MakeClickOnRopeCardInQueueAction();
    m_timeFromLastRightMove = 0;
    PlayClickOnRightCardSound();

    // Three cases: without a locker in the way the card is taken; one whose locker could fly but
    // not yet is refused; any other locker gets hit by the deck's card.
    if (!locker || locker->IsLockerCanFlyWithCardToDeck(false)) {
        TakeCard(card);
    } else if (locker->IsLockerPotntiallyCanFlyWithCardToDeck()) {
        RefuseCard(card);
    } else {
        if (m_deck->IsTimeFromLastOpenCardLessWhenIgnoreInputTime(kHitWaitAfterDeckTurn)) return false;
        ClickOnRightCardWithLocker(card);
    }
    CreateJokerTutorialIfNeed();
    CheckIfNeedAdd5CardsTutor();
    return true;
}

// Of two cards tied by a rope, say a 7 and a queen, the tapped 7 flies first and the queen is
// queued. Meanwhile the deck goes by the queen's name, and once the flight time is over it is
// renamed to 7 and the queen follows.
void GameBoard::TakeCard(Card& card) {
    const CardLocker* locker = card.m_attachedLocker;
    Card* tied = locker && locker->Is(LockerKind::Rope) ? GetSecondRopeCard(*locker, card) : nullptr;
    if (tied) MakeSecondRopeCardAction(*tied);

    const float flightTime = ClickOnRightCard(card, 0, true);
    if (tied) {
        // The player may already play on the second card, though it has yet to leave the table.
        m_firstRopeCardNameAndSuit = card.NameAndSuit();
        m_deck->RenameOpenCard(tied->NameAndSuit());
        m_ropeCardInClickQueueDelay = flightTime;
    }
    OpenUpperCards(true, false);
    UpdateCardsImageColor();
}

// The order counts: the undo record has to name the deck's upper card before the new one flies
// there, and the lockers are told of the turn after the card has left the table. Returns the
// flight time, which TakeCard uses as the queued card's wait.
float GameBoard::ClickOnRightCard(Card& card, float startFlyDelay, bool startLockerDeleteEffect) {
    BuildSurpizesBoxHealthBeforeClick();
    if (card.m_attachedLocker && startLockerDeleteEffect) card.m_attachedLocker->StartLockerDeleteEffect();

    const bool wonPrize = m_comboBar->WasClickOnRightCard(card.m_suit);
    int taskStep = -1;
    if (m_additionalTask->m_active) {
        // Read before the task hears of the card, because that may move it to another step. Undo
        // gets -1 when no task is active.
        taskStep = m_additionalTask->m_activeTaskIconId;
        m_additionalTask->WasClickOnRightCard(card.m_name, card.m_suit);
    }
    // The combo bar has been told of this card already, hence the minus 1: a count of 5 is stored
    // as 4.
    UndoInfo& undoInfo = AddUndoInfo(MoveType::TAKE_CARD_FROM_BOARD, m_deck->UpperCardNameAndSuit(), &card,
                                     m_comboBar->GetCountNowForUndo() - 1, taskStep);
    undoInfo.m_wasTurn = true;
    // Comes after AddUndoInfo so that the new record is zeroed as well.
    if (wonPrize) SetAllUndoInfoComboCounterToZero();

    const std::vector<Card*> openedCards = RemoveCardFromCardsList(&card);
    const float flightTime = m_deck->CardStartFlyToDeck(&card, startFlyDelay);
    TryMakeLuckyOnOpenedCardsIfNeed(openedCards);
    SendWasMakedTurnToLockers(false);
    SendWasClickOnRightCardToLockers(&card);
    TutorialDialog::TellOpen(&TutorialDialog::WasClickOnRightCard);
    return flightTime;
}

// Returns the cards that opened because this one left. A card that is not in m_cards changes
// nothing and gives an empty list.
std::vector<Card*> GameBoard::RemoveCardFromCardsList(Card* card) {
    if (!myassert(std::erase(m_cards, card) > 0, "the card is not on the table")) return {};

    std::vector<Card*> openedCards = OpenUpperCards(true, false);
    ApplaySiblingToSortingOrder();
    CheckIfNeedScrollCardsLeft(true);
    return openedCards;
}

// The card stays on the table; the deck's open card flies to its locker instead. The cover keeps
// other taps off meanwhile.
void GameBoard::ClickOnRightCardWithLocker(Card& card) {
    card.m_forceNotUpperCardTimeLeft = kHitCardCoveredTime;
    // A safe's card outstays that cover by a moment, in which it must not be taken as well.
    if (card.m_attachedLocker->Is(LockerKind::SafeSuit)) card.m_canApplayMouseClick = false;

    BuildSurpizesBoxHealthBeforeClick();
    AddUndoInfo(MoveType::FLY_DECK_CARD_TO_CARD_WITH_ATTACHED_LOCKER, m_deck->UpperCardNameAndSuit(), &card, -1, -1);
    m_deck->FlyToAttachedLockerOnBoard(&card);
}

void GameBoard::RemoveLockerFromCard(Card* card) {
    if (!myassert(card && card->m_attachedLocker, "the card has no locker")) return;

    CardLocker& locker = *card->m_attachedLocker;
    locker.StartLockerDeleteEffect();
    locker.m_attachedCard = nullptr;
    card->m_attachedLocker = nullptr;
    if (Globals::gLevelTesterInfo.m_active) Globals::gLevelTesterInfo.m_needWaitMakeTestTurnTime = kTesterWaitForLocker;
}

void GameBoard::MakeSecondRopeCardAction(Card& other) {
    // The rope is reached through this link, so it comes before the link is cleared. The tapped
    // card keeps its own link, which ClickOnRightCard needs to start the delete effect.
    other.m_attachedLocker->GetRope()->DecreaseRopeLength(false);
    other.m_attachedLocker = nullptr;
    // Nothing else may claim the card while it waits: no tap, no shot and no blot.
    other.m_canApplayMouseClick = false;
    m_ropeCardWasRocketsTarget = std::exchange(other.m_canBeRocketsTarget, false);
    // Holds one card at most: PlayCard empties the slot before it can come to TakeCard.
    m_ropeCardInClickQueue = other;
}

void GameBoard::UpdateRopeCardQueue() {
    if (!m_ropeCardInClickQueue) return;
    m_ropeCardInClickQueueDelay -= engine::Time().Delta();
    if (m_ropeCardInClickQueueDelay <= 0) MakeClickOnRopeCardInQueueAction();
}

void GameBoard::MakeClickOnRopeCardInQueueAction() {
    // The slot is emptied first, because PlayCard below calls this method again and would
    // otherwise never stop.
    Card* card = std::exchange(m_ropeCardInClickQueue, nullptr);
    if (!card) return;

    card->m_canApplayMouseClick = true;
    card->m_canBeRocketsTarget = m_ropeCardWasRocketsTarget;
    // The history and the undo record are to name the card that this one really lands on.
    m_deck->RenameOpenCard(m_firstRopeCardNameAndSuit);
    // Its link to the rope is gone, so PlayCard takes it as a card without a locker.
    PlayCard(*card, true);
}

void GameBoard::PlayClickOnRightCardSound() {
    PlaySound(engine::Random().Pick(kRightCardSounds));
}
