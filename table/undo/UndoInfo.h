#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class Card;

enum class MoveType {
    TAKE_CARD_FROM_DECK,
    TAKE_CARD_FROM_BOARD,
    FLY_DECK_CARD_TO_CARD_WITH_ATTACHED_LOCKER,
    BUY_JOKER
};

/// What it takes to go back on one move.
struct UndoInfo {
    MoveType m_moveType = MoveType::TAKE_CARD_FROM_DECK;
    /// The open card before the move. For a joker, the stock and the price stand in front: "0_2000_7_clubs".
    std::string m_cardNameAndSuit;
    /// The card that was taken or hit.
    engine::Ref<Card> m_card;
    /// The pile card that a hit had to open because no earlier open card was left.
    std::string m_needReturnOpenCardInDeck;
    // -1 leaves each of these three as it is.
    int m_wasComboCounter = -1;
    int m_wasAdditionalTaskStep = -1;
    int m_wasCardsLayerPosX = -1;
    std::vector<int> m_openedCardsId;
    // By the id of the locker's card.
    std::map<int, int> m_surprizeBoxHealth;
    std::map<int, int> m_safeSuitHealth;

    /// The cards under the open card before the move.
    std::vector<std::string> m_deckHistory;
    /// The card that a turn of the deck brought up.
    std::string m_drawnCardNameAndSuit;
    /// The lockers were told of a turn, so they have one to take back.
    bool m_wasTurn = false;
};
