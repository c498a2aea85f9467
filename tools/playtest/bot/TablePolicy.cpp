/*
 * Plays the card table one tap per call, and only when nothing on it is still moving. ChooseCard
 * picks the card; when it finds none twice, with a pause between, the deck is turned or the turn
 * ended.
 */
#include <algorithm>

#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/lockers/CardLocker.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/Policies.h"
#include "tools/playtest/bot/TablePlan.h"

namespace playtest::bot {
namespace {

/// Keys, batteries, rockets and hits take about this long to show what they have changed.
constexpr double kLockerActionSeconds = 2.2;
/// A last look before a card is spent: the table may still scroll, or a gift arrive.
constexpr double kSecondThoughtSeconds = 0.6;

bool IsAtRest(const GameBoard& table) {
    const auto isTurning = [](const Card* card) { return card && (card->m_inOpenProcess || card->m_inCloseProcess); };
    // A rope locker whose delete effect has started does not hold up play; another kind does.
    const auto isLeaving = [](const CardLocker* locker) {
        return locker && locker->m_deleteEffectWasStarted && !locker->Is(LockerKind::Rope);
    };
    return AcceptsInput(table) && !table.m_ropeCardInClickQueue && !table.IsLockerRemovingCards() &&
           !table.m_deck->IsHitPlayingOut() && table.m_deck->m_deckCardsInOpenProccess.empty() &&
           std::ranges::none_of(table.m_cards, isTurning) && std::ranges::none_of(table.m_cardLockers, isLeaving);
}

void TapCard(Driver& driver, const Card& card) {
    // Worked out before the tap, which may change the card or its locker.
    const bool setsOffLocker = card.m_attachedLocker && !card.m_attachedLocker->IsLockerCanFlyWithCardToDeck(false);
    driver.Tap(card.GetObject().WorldPosition());
    if (setsOffLocker) driver.Wait(kLockerActionSeconds);
}

void TurnDeckOrGiveUp(Driver& driver, const GameBoard& table) {
    if (!table.m_deck->m_deckCards.empty()) {
        // While the deck has cards, the end button is not considered.
        driver.Tap(DeckPoint(table));
    } else if (IsTappable(*table.m_endTurnButton)) {
        driver.Tap(*table.m_endTurnButton);
    }
}

}  // namespace

bool PlayTable(Driver& driver) {
    GameBoard* table = ActiveTable();
    if (!table) return false;
    if (!IsAtRest(*table)) return true;

    if (const Card* card = ChooseCard(*table)) {
        TapCard(driver, *card);
        return true;
    }
    driver.Wait(kSecondThoughtSeconds);
    // Game time has passed, so the table is fetched and checked again. If a move has turned up,
    // nothing is tapped and the next call plays it.
    table = ActiveTable();
    if (table && IsAtRest(*table) && !ChooseCard(*table)) TurnDeckOrGiveUp(driver, *table);
    return true;
}

}  // namespace playtest::bot
