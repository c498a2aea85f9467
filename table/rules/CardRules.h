#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/app/PerRun.h"

class CardLocker;

namespace Globals {

inline constexpr std::array<std::string_view, 13> gAvailableCardNames{"2", "3",  "4",    "5",     "6",    "7",  "8",
                                                                      "9", "10", "jack", "queen", "king", "ace"};
inline constexpr std::array<std::string_view, 4> gAvailableSuits{"clubs", "hearts", "spades", "diamonds"};
/// The grey level of a card that cannot be taken now.
inline constexpr float gNotAvailableCardColor = 0.8f;
/// Any card that can be played at all fits any other.
inline bool& gGameBoardCheatsEnabled = PerRun(false);

}  // namespace Globals

/// What cards are called, and which may be taken onto which. A card is a name and a suit: "7" and "clubs", or
/// "7_clubs" as one string.
namespace CommonFunctions {

std::string JoinCardNameAndSuit(std::string_view name, std::string_view suit);
std::string GetCardNameByNameAndSuit(std::string_view nameAndSuit);
std::string GetCardSuitByNameAndSuit(std::string_view nameAndSuit);

/// One of the thirteen ranks, and one of the four suits.
bool IsRankName(std::string_view name);
bool IsSuitName(std::string_view suit);
/// The ranks go round: the ace is followed by the 2.
std::string GetNextCardName(std::string_view name);
std::string GetPrevCardName(std::string_view name);

bool IsBlackCardSuit(std::string_view suit);
bool IsRedCardSuit(std::string_view suit);
inline bool IsBlackSuit(std::string_view suit) {
    return IsBlackCardSuit(suit);
}
inline bool IsRedSuit(std::string_view suit) {
    return IsRedCardSuit(suit);
}

std::string GetRandomCardName();
std::string GetRandomCardSuit();

/// The play rule. The first card is the deck's open one; the second lies on the table, under `locker` if it has one.
bool IsNearCardsNames(std::string_view name1, std::string_view name2, std::string_view suit1, std::string_view suit2,
                      const CardLocker* locker = nullptr);
/// A deck card that is sure to fit that table card, as one string.
std::string GetForceNearCardNameAndSuit(std::string_view cardName, std::string_view cardSuit,
                                        const CardLocker* locker = nullptr);

}  // namespace CommonFunctions
