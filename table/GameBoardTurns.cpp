// Turning the deck, the search for moves, the quiet help that keeps a level playable, and what a turn sets off.

#include <algorithm>
#include <array>
#include <utility>

#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "engine/base/Random.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/hud/ComboBar.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

using namespace CommonFunctions;

namespace {

/// On the easiest difficulty; each step of difficulty adds a turn, and chance adds another.
constexpr int kFewestTurnsToForce = 3;
// Bounds the search for an undealt card, as the pool may hold no match at all.
constexpr int kForcedCardTries = 99;

// GetForceNeedCardNameAndSuit must not pick these cards, since no card drawn from the deck could
// be played with them.
bool NeverMatches(const Card& card) {
    constexpr std::array<std::string_view, 6> kNames{"key",     "lock",           "spyglass",
                                                     "stungun", "stungunbattery", "paintcan"};
    return std::ranges::find(kNames, card.m_name) != kNames.end();
}

// True when the locker is of a sort that can fly to the deck with its card but may not do so now
// or, with prevTurn, could not on the previous turn.
bool IsHeldByClown(const Card& card, bool prevTurn) {
    const CardLocker* locker = card.m_attachedLocker;
    return locker && locker->IsLockerPotntiallyCanFlyWithCardToDeck() &&
           !locker->IsLockerCanFlyWithCardToDeck(prevTurn);
}

bool OpensWhenUncovered(const Card& card) {
    const CardLocker* locker = card.m_attachedLocker;
    return !locker || (locker->IsCardWithLockerCanOpen() && locker->IsCardWithLockerShouldOpenByOpenCards());
}

template <class Visit>
void ForEachStayingLocker(const std::vector<engine::Ref<CardLocker>>& lockers, Visit visit) {
    // Walks a copy, since a visit may add lockers or start the removal of others.
    const std::vector<engine::Ref<CardLocker>> walked = lockers;  // NOLINT(performance-unnecessary-copy-initialization)
    // The test is made as each locker's turn comes, so one that an earlier visit destroyed or
    // began to remove is passed over. Lockers added by a visit are not in the copy and wait for
    // the next walk.
    for (const auto& locker : walked) {
        if (locker && !locker->m_deleteEffectWasStarted) visit(*locker);
    }
}

}  // namespace

void GameBoard::MakeClickOnDeckAction() {
    TurnDeck(false);
}

void GameBoard::WasClickOnDeckFromTutorial() {
    TurnDeck(true);
}

// The order matters: lockers hear of the turn first, missed moves are judged against the old upper
// card, and only then is a new one drawn.
void GameBoard::TurnDeck(bool tellLockers) {
    MakeClickOnRopeCardInQueueAction();
    BuildSurpizesBoxHealthBeforeClick();
    if (tellLockers) SendWasMakedTurnToLockers(false);

    if (CheckMissTurn()) {
        CreateMissTurnTutorialIfNeed();
        PlaySound("miss_turn");
    } else {
        PlayClickOnRightCardSound();
    }

    // With a threshold of 3, three draws in a row that leave no move bring the counter to 3, and
    // the next draw is forced. A new threshold is picked at once for the next time.
    const bool forced = m_turnsFromRightCard >= m_turnsToForceRightCard;
    if (forced) GenerateTurnsToForceRightCard();

    // OpenCard changes both the upper card and the history, so undo needs them copied beforehand.
    const std::string cardBefore = m_deck->UpperCardNameAndSuit();
    std::vector<std::string> historyBefore = m_deck->m_wasUpperCardNamesAndSuits;
    // If no card was opened, there is nothing to undo and the counter stays as it is.
    if (!m_deck->OpenCard(forced)) return;

    UndoInfo& undoInfo =
        AddUndoInfo(MoveType::TAKE_CARD_FROM_DECK, cardBefore, nullptr, m_comboBar->GetCountNowForUndo(), -1);
    undoInfo.m_deckHistory = std::move(historyBefore);
    undoInfo.m_drawnCardNameAndSuit = m_deck->UpperCardNameAndSuit();
    undoInfo.m_wasTurn = tellLockers;

    m_comboBar->WasOpenDeckCard();
    // Judged with the new card already on top: any possible move starts the count again.
    m_turnsFromRightCard = IsBoardHaveRightTurnRightNow() ? 0 : m_turnsFromRightCard + 1;
    if (m_deck->m_deckCards.empty()) ShowEndTurnButton();
}

void GameBoard::GenerateTurnsToForceRightCard() {
    // At difficulty 2, with 0 from the random part, the result is 3 + 2 + 0 = 5.
    m_turnsToForceRightCard = kFewestTurnsToForce + m_levelDifficulty + engine::Random().Int(0, 2);
}

bool GameBoard::CheckMissTurn() {
    // The lockers may have been told of this turn already, so the cards are judged by what they
    // were on the previous one.
    const std::vector<Card*> missed = BuildPossibleMoves(m_deck->m_upperCardName, m_deck->m_upperCardSuit, true);
    for (Card* card : missed) card->MissTurn();

    // Both results are stored before they are combined, since calling HintMissedPair inside the ||
    // could skip the hint for the second pair.
    const bool missedLock = HintMissedPair("lock", "key");
    const bool missedStungun = HintMissedPair("stungun", "stungunbattery");
    return !missed.empty() || missedLock || missedStungun;
}

// These pairs are played on each other and not on the deck, so BuildPossibleMoves does not serve
// for them. Nothing is hinted unless both halves can be clicked.
bool GameBoard::HintMissedPair(std::string_view firstName, std::string_view secondName) {
    const std::vector<Card*> firsts = GetUpperOpenedCardCanApplayMouseClickByName(firstName);
    const std::vector<Card*> seconds = GetUpperOpenedCardCanApplayMouseClickByName(secondName);
    if (firsts.empty() || seconds.empty()) return false;

    for (Card* card : firsts) card->MissTurn();
    for (Card* card : seconds) card->MissTurn();
    return true;
}

bool GameBoard::IsCardAvailable(Card* card) {
    return IsCardFree(*card, false);
}

// Says nothing of whether the card is open; callers that need an open card check m_opened
// themselves. A roped card is free only when its partner is uncovered too.
bool GameBoard::IsCardFree(const Card& card, bool prevTurn) const {
    return !IsHeldByClown(card, prevTurn) && IsUpperCard(card) &&
           !IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(card);
}

// The flag switches name, suit and clown state together to the previous turn, so that the answer
// does not mix two turns.
std::vector<Card*> GameBoard::BuildPossibleMoves(std::string_view cardName, std::string_view cardSuit,
                                                 bool getPrevTurnCardNames) {
    std::vector<Card*> moves;
    for (Card* card : m_cards) {
        if (!card->m_opened || !IsCardFree(*card, getPrevTurnCardNames)) continue;
        const std::string name = getPrevTurnCardNames ? card->GetPrevTurnCardName() : card->m_name;
        const std::string suit = getPrevTurnCardNames ? card->GetPrevTurnCardSuit() : card->m_suit;
        if (IsNearCardsNames(cardName, name, cardSuit, suit, card->m_attachedLocker)) moves.push_back(card);
    }
    return moves;
}

bool GameBoard::IsHaveRightTurn(std::string_view cardName, std::string_view cardSuit) {
    return !BuildPossibleMoves(cardName, cardSuit, false).empty();
}

bool GameBoard::IsBoardHaveRightTurnRightNow() {
    return IsHaveRightTurn(m_deck->m_upperCardName, m_deck->m_upperCardSuit);
}

// Works backwards from the table: it picks a free open card and returns a name that can be played
// with it.
std::string GameBoard::GetForceNeedCardNameAndSuit() {
    std::vector<Card*> candidates;
    for (Card* card : m_cards) {
        if (card->m_opened && !NeverMatches(*card) && IsCardAvailable(card)) candidates.push_back(card);
    }
    if (!myassert(!candidates.empty(), "no card to force a move for")) return GetRandomCardNameAndSuit();

    // One that has not been dealt yet is best, but any will do.
    std::string forced;
    for (int tries = 1; tries <= kForcedCardTries; ++tries) {
        const Card* card = engine::Random().Pick(candidates);
        forced = GetForceNearCardNameAndSuit(card->m_name, card->m_suit, card->m_attachedLocker);
        // The erase both tests and takes: a count above zero means the card was still in the pool
        // and has now left it. If every try fails, the last name built is returned, even though it
        // is not in the pool.
        if (std::erase(m_randomCardNames, forced) > 0) break;
    }
    return forced;
}

// After a lucky turn the counter is 1, so the next call skips the attempt and sets it back to 0;
// the one after that may try again.
void GameBoard::TryMakeLuckyOnOpenedCardsIfNeed(const std::vector<Card*>& openedCards) {
    if (!m_needMakeLucky) return;
    // Luck twice running would give the game away.
    m_luckyActionsOnRow = m_luckyActionsOnRow == 0 && MakeForceLuckyOnOpenCardsForceMakeTurn(openedCards) ? 1 : 0;
}

// Gives a card from the list the face of a closed card that matches the deck, but only when the
// board has no move. Returns true only if a swap was made.
bool GameBoard::MakeForceLuckyOnOpenCardsForceMakeTurn(const std::vector<Card*>& openedCards) {
    const auto opened = std::ranges::find_if(
        openedCards, [](const Card* card) { return card->IsCanBeUsedInLuckyAction() && !card->m_wasLuckyCard; });
    if (opened == openedCards.end() || IsBoardHaveRightTurnRightNow()) return false;

    std::vector<Card*> hiddenMatches;
    for (Card* card : m_cards) {
        // A card in the middle of turning over is left out, because its face may be in view.
        const bool lyingClosed = !card->m_opened && !card->m_inOpenProcess && !card->m_inCloseProcess;
        if (lyingClosed && card->IsCanBeUsedInLuckyAction() &&
            IsNearCardsNames(m_deck->m_upperCardName, card->m_name, m_deck->m_upperCardSuit, card->m_suit)) {
            hiddenMatches.push_back(card);
        }
    }
    if (hiddenMatches.empty()) return false;

    // Neither face has been shown yet, so there is no picture to change.
    Card& lucky = **opened;
    Card& hidden = *engine::Random().Pick(hiddenMatches);
    // Swapping, rather than renaming, keeps the same set of cards on the table.
    std::swap(lucky.m_name, hidden.m_name);
    std::swap(lucky.m_suit, hidden.m_suit);
    // Keeps this card from being chosen as the lucky one again.
    lucky.m_wasLuckyCard = true;
    return true;
}

// Returns only the cards that opened because they lay uncovered. Those opened by their start flag
// are left out, though they share the running number passed to Open.
std::vector<Card*> GameBoard::OpenUpperCards(bool byAnim, bool openUpperCardsOnStart) {
    std::vector<Card*> uncovered;
    int openedCount = 0;
    // A copy: a spyglass that finds no task takes its card off the table as it opens.
    for (Card* card : std::vector(m_cards)) {
        if (card->m_opened) continue;
        if (openUpperCardsOnStart && card->m_shouldBeOpenedOnStartBoard) {
            // This branch asks neither about covering cards nor about the locker, so a flagged
            // card opens even when it lies under others.
            card->Open(byAnim, openedCount++);
        } else if (OpensWhenUncovered(*card) && IsUpperCard(*card, openUpperCardsOnStart)) {
            card->Open(byAnim, openedCount++);
            uncovered.push_back(card);
        }
    }

    ForEachStayingLocker(m_cardLockers, [this](CardLocker& locker) {
        if (IsUpperLocker(locker) && locker.UpperCardLocker()) CreateUncoveredLockerTutorialIfNeed(locker);
    });
    return uncovered;
}

// Closed cards are coloured by the same rule, as IsCardAvailable does not look at whether a card
// is open.
void GameBoard::UpdateCardsImageColor() {
    for (Card* card : m_cards) {
        card->SetCardImageColor(IsCardAvailable(card) ? 1 : Globals::gNotAvailableCardColor, true, true);
    }
}

// Surprise boxes are left out of the walk because their turn depends on how many of them there
// are.
void GameBoard::SendWasMakedTurnToLockers(bool fromUndo, const std::vector<int>* wasOpenedCardsId) {
    ForEachStayingLocker(m_cardLockers, [&](CardLocker& locker) {
        if (!locker.Is(LockerKind::SurprizeBox)) locker.WasMakedTurn(fromUndo, wasOpenedCardsId);
    });
    // Undo gives the boxes their recorded healths instead.
    if (!fromUndo) SendTurnToSurprizeBoxes();
}

void GameBoard::SendTurnToSurprizeBoxes() {
    const std::vector<CardLocker*> boxes = GetAllCardLockersWitName("surprize_box");
    // Every box stores its health before any of them changes, even when none holds the clown.
    for (CardLocker* box : boxes) box->StorePrevTurnHealth();

    const auto withClown = std::ranges::find_if(boxes, [](const CardLocker* box) { return box->m_health > 0; });
    // Health above zero marks the box with the clown; with no such box the turn changes nothing.
    if (withClown == boxes.end()) return;

    CardLocker& box = **withClown;
    if (boxes.size() > 1) {
        box.WasMakedTurn(false, nullptr);
    } else {
        // With no other box to jump to, the clown would block this card for good.
        box.m_health = 0;
        box.SetTrigger("hide_box_and_clown");
    }
}

// All staying lockers are told, not just the one on the clicked card, and each gets the card to
// decide for itself.
void GameBoard::SendWasClickOnRightCardToLockers(Card* rightCard) {
    ForEachStayingLocker(m_cardLockers, [&](CardLocker& locker) { locker.WasClickOnRightCard(*rightCard); });
}

// Drops lockers that are gone or marked for removal, then opens whatever they were holding shut.
void GameBoard::UpdateLockers() {
    const auto isLeaving = [](const CardLocker* locker) { return !locker || locker->m_lockerShouldBeDeletedFromList; };
    for (CardLocker* locker : m_cardLockers) {
        // A marked locker can still exist as an object after it leaves the list, so it must stop
        // catching clicks meant for the cards.
        if (locker && isLeaving(locker)) locker->DisablePhisicsForRaycast();
    }
    // Cards are opened and sorted again only when something was really removed, so a call that
    // removes nothing ends here.
    if (std::erase_if(m_cardLockers, isLeaving) == 0) return;

    OpenUpperCards(true, false);
    ApplaySiblingToSortingOrder();
}
