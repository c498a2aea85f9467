/*
 * Compares what the card table lists with what its objects show. FindTableFaults goes both ways,
 * from the listed cards to their objects and from the cards in the scene back to the list, and
 * then looks at the lockers, the pile and the open card. A card in flight or not yet turned would
 * count as a fault, so AcceptsInput should hold before it is called.
 */
#include "tools/playtest/TableSight.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Image.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/lockers/CardLocker.h"
#include "tools/playtest/Sight.h"

namespace playtest {
namespace {

/// Cards beyond the edge of a wide table are pale, but not this pale.
constexpr float kFaintestCard = 0.3f;
constexpr float kFurthestFromPlace = 5;

// Compares pointers, so two cards of the same name and suit count as different.
template <class T>
auto TimesListed(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::ranges::count_if(list, [item](const T* listed) { return listed == item; });
}

bool IsDrawn(const Card& card) {
    // IsShown counts the fading of canvas groups but not the image's own alpha, which is checked
    // apart.
    return IsShown(card.m_image->GetObject()) && card.m_image->Alpha() > kFaintestCard;
}

/// Null when all is well with it.
const char* FaultOfListedCard(const GameBoard& table, const Card& card) {
    // The first fault found is the one returned, so a listed card gives at most one line here.
    if (TimesListed(table.m_cards, &card) > 1) return "is listed twice";
    if (TimesListed(table.m_deck->m_flayedToDeckCards, &card) > 0) return "is both on the table and on the deck";
    // Local positions are compared, so a table moved as a whole raises no fault.
    if (glm::distance(card.GetObject().LocalPosition(), card.m_initialPosLocal) > kFurthestFromPlace) {
        return "is away from its place";
    }
    if (!card.m_dummyCard && !IsDrawn(card)) return "is listed but invisible";
    if (!card.m_boxCollider->IsEnabled() || !card.m_canApplayMouseClick) return "takes no taps";
    if (card.m_attachedLocker && TimesListed<CardLocker>(table.m_cardLockers, card.m_attachedLocker) != 1) {
        return "has a locker that is not listed once";
    }
    // A dummy card must show its back even when m_opened is set.
    const bool isFaceUp = card.m_opened && !card.m_dummyCard;
    const engine::Sprite& shown = card.m_image->GetSprite();
    if (isFaceUp && shown != table.GetCardImageByNameAndSuit(card.m_name, card.m_suit)) return "shows another face";
    if (!isFaceUp && shown != table.GetCardImageByNameAndSuit("card", card.m_closedImage))
        return "does not lie face down";
    return nullptr;
}

}  // namespace

GameBoard* ActiveTable() {
    return dynamic_cast<GameBoard*>(App().GetActiveBoard());
}

bool AcceptsInput(const GameBoard& table) {
    return table.m_cardsUnfoldfinished && table.m_deck->m_deckUnfoldFinished && !table.m_gameplayFinsihed &&
           !table.IsInputIgnored() && App().GetDialogsCount() == 0;
}

engine::Vec2 DeckPoint(const GameBoard& table) {
    const auto& pile = table.m_deck->m_deckCards;
    // The last card of the pile marks the place; with the pile empty or that card destroyed, the
    // deck itself stands in.
    return (pile.empty() || !pile.back() ? table.m_deck->GetObject() : pile.back()->GetObject()).WorldPosition();
}

std::vector<std::string> FindTableFaults(const GameBoard& table) {
    std::vector<std::string> faults;
    const auto report = [&faults](const Card& card, std::string_view fault) {
        faults.push_back(fmt::format("card {} ({}) {}", card.m_uid, card.NameAndSuit(), fault));
    };

    for (const Card* card : table.m_cards) {
        if (!card) {
            faults.emplace_back("a listed card is destroyed");
        } else if (const char* fault = FaultOfListedCard(table, *card)) {
            report(*card, fault);
        }
    }
    for (const Card* card : table.GetObject().GetAllBelow<Card>()) {
        // Cards that are off the screen or too faint are passed over, so an unlisted card that has
        // faded out is no fault.
        const bool isSeen = IsDrawn(*card) && IsVisible(card->m_image->GetObject());
        if (isSeen && TimesListed(table.m_cards, card) == 0) report(*card, "is shown but not listed");
    }
    // The other half of the locker check above: there a card's locker must be listed, here a
    // locker's card must point back to it.
    for (const CardLocker* locker : table.m_cardLockers) {
        if (!locker) {
            faults.emplace_back("a listed locker is destroyed");
        } else if (const Card* card = locker->m_attachedCard; card && card->m_attachedLocker != locker) {
            report(*card, fmt::format("does not know of the {} on it", locker->m_name));
        }
    }
    for (const DeckCard* card : table.m_deck->m_deckCards) {
        // The null test comes first, as the last one dereferences the card. A card listed twice is
        // met twice and gives two lines.
        if (!card || TimesListed(table.m_deck->m_deckCards, card) > 1 || !IsShown(card->GetObject())) {
            faults.emplace_back("a pile card is destroyed, invisible or listed twice");
        }
    }
    const DeckCard& openCard = *table.m_deck->m_upperCard;
    const bool showsOpenCard =
        openCard.m_image->GetSprite() ==
        table.GetCardImageByNameAndSuit(table.m_deck->m_upperCardName, table.m_deck->m_upperCardSuit);
    if (!IsShown(openCard.GetObject()) || !showsOpenCard) {
        faults.push_back(
            fmt::format("the deck does not show {}, the card to play on", table.m_deck->UpperCardNameAndSuit()));
    }
    if (table.m_cards.empty()) faults.emplace_back("the table is empty, yet the level goes on");
    return faults;
}

}  // namespace playtest
