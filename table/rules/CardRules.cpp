/*
 * Decides which card may be taken onto which, and draws a card that fits a given one. A rank is a
 * position in gAvailableCardNames, and arithmetic round that ring serves both the neighbour test
 * and the step to the next or previous rank. Names off the list, such as a joker, a colour or a
 * double card, are settled by IsNearCardsNames before ranks are compared.
 * GetForceNearCardNameAndSuit answers colours, blots, safesuit and double cards from the other
 * side, so a change to one of the two usually calls for a change to the other.
 */
#include "table/rules/CardRules.h"

#include <algorithm>

#include "core/util/Assert.h"
#include "engine/base/Random.h"
#include "table/lockers/CardLocker.h"

namespace {

using Globals::gAvailableCardNames;

// Signed, so that a backward step or a difference of ranks can go below zero instead of wrapping
// to a huge number.
constexpr int kRanksCount = gAvailableCardNames.size();
constexpr int kNoRank = -1;
// Bounds the redraws so that the loop ends whatever the generator gives; two of the four suits
// have each colour, so a few draws normally do.
constexpr int kMaxSuitRedraws = 50;
constexpr int kLowestPip = 2;
constexpr int kHighestPip = 10;
/// These act when they are tapped or uncovered; none is ever played onto the deck.
constexpr std::array<std::string_view, 6> kDevices{"key", "lock", "spyglass", "stungunbattery", "stungun", "paintcan"};

// From 0 for "2" to 12 for "ace".
int RankIndex(std::string_view name) {
    const auto found = std::ranges::find(gAvailableCardNames, name);
    return found == gAvailableCardNames.end() ? kNoRank : static_cast<int>(found - gAvailableCardNames.begin());
}

std::string StepRank(std::string_view name, int step) {
    const int index = RankIndex(name);
    if (!myassert(index != kNoRank, name)) return std::string(gAvailableCardNames.front());
    // Adding the count first keeps the remainder from going negative: one step back from "2" is (0
    // - 1 + 13) % 13 = 12, the ace.
    return std::string(gAvailableCardNames[(index + step + kRanksCount) % kRanksCount]);
}

bool AreNeighbours(std::string_view name1, std::string_view name2) {
    const int rank1 = RankIndex(name1);
    const int rank2 = RankIndex(name2);
    // Without this test an unknown name, at -1, would pass as a neighbour of the "2" at 0 and of
    // the king at 11.
    if (rank1 == kNoRank || rank2 == kNoRank) return false;
    const int distance = std::abs(rank1 - rank2);
    // The second case joins the ends of the ring: ace and "2" are 12 apart. Equal ranks are 0
    // apart and do not fit.
    return distance == 1 || distance == kRanksCount - 1;
}

bool IsDevice(std::string_view name) {
    return std::ranges::find(kDevices, name) != kDevices.end();
}

bool IsColour(std::string_view word) {
    return word == "red" || word == "black";
}

// Any word but "red" is taken as black, so callers must pass one of the two colours.
bool HasColour(std::string_view suit, std::string_view colour) {
    return colour == "red" ? CommonFunctions::IsRedCardSuit(suit) : CommonFunctions::IsBlackCardSuit(suit);
}

bool IsBlot(const CardLocker* locker) {
    return locker && locker->m_name == "blot";
}

/// The colour that a deck card must have to fit, if any.
std::string_view DemandedColour(std::string_view cardName, const CardLocker* locker) {
    for (const std::string_view colour : {"red", "black"}) {
        if (cardName == colour || (IsBlot(locker) && locker->m_lockerTask == colour)) return colour;
    }
    return {};
}

}  // namespace

namespace CommonFunctions {

std::string JoinCardNameAndSuit(std::string_view name, std::string_view suit) {
    return std::string(name).append("_").append(suit);
}

std::string GetCardNameByNameAndSuit(std::string_view nameAndSuit) {
    // The last underscore is the joint, so the name may hold others: "0_2000_7_clubs" splits into
    // "0_2000_7" and "clubs".
    const std::size_t joint = nameAndSuit.rfind('_');
    myassert(joint != nameAndSuit.npos);
    return std::string(nameAndSuit.substr(0, joint));
}

std::string GetCardSuitByNameAndSuit(std::string_view nameAndSuit) {
    const std::size_t joint = nameAndSuit.rfind('_');
    return std::string(myassert(joint != nameAndSuit.npos) ? nameAndSuit.substr(joint + 1) : nameAndSuit);
}

bool IsRankName(std::string_view name) {
    return RankIndex(name) != kNoRank;
}

bool IsSuitName(std::string_view suit) {
    return std::ranges::find(Globals::gAvailableSuits, suit) != Globals::gAvailableSuits.end();
}

std::string GetNextCardName(std::string_view name) {
    return StepRank(name, 1);
}

std::string GetPrevCardName(std::string_view name) {
    return StepRank(name, -1);
}

bool IsBlackCardSuit(std::string_view suit) {
    return suit == "clubs" || suit == "spades" || suit == "black";
}

bool IsRedCardSuit(std::string_view suit) {
    return suit == "diamonds" || suit == "hearts" || suit == "red";
}

std::string GetRandomCardName() {
    return std::string(engine::Random().Pick(gAvailableCardNames));
}

std::string GetRandomCardSuit() {
    return std::string(engine::Random().Pick(Globals::gAvailableSuits));
}

// The order of the tests is the rule: an earlier one overrides all that follow. The two cards are
// treated alike except under a blot, where only the suit of the open card counts.
bool IsNearCardsNames(std::string_view name1, std::string_view name2, std::string_view suit1, std::string_view suit2,
                      const CardLocker* locker) {
    // Stands before the cheat and the joker, so that neither can make a device playable.
    if (IsDevice(name1) || IsDevice(name2)) return false;
    if (Globals::gGameBoardCheatsEnabled || name1 == "joker" || name2 == "joker") return true;
    // Under a blot the names no longer matter. A task that is not a colour lets any card through.
    if (IsBlot(locker)) return !IsColour(locker->m_lockerTask) || HasColour(suit1, locker->m_lockerTask);

    for (const std::string_view colour : {"black", "red"}) {
        // A colour card looks at the other card's suit, never at its own. A miss is not final, as
        // the other card may still fit by a later test.
        if (name1 == colour ? HasColour(suit2, colour) : name2 == colour && HasColour(suit1, colour)) return true;
    }
    if (name1 == "safesuit" || name2 == "safesuit") return suit1 == suit2;

    // Either half of a double card may fit.
    if (const std::size_t hyphen = name1.find('-'); hyphen != name1.npos) {
        // The blot has been dealt with above, so the halves need no locker. "7-9" fits "10"
        // through its second half.
        return IsNearCardsNames(name1.substr(0, hyphen), name2, suit1, suit2) ||
               IsNearCardsNames(name1.substr(hyphen + 1), name2, suit1, suit2);
    }
    // Swapping the cards together with their suits brings the double card to the front, where the
    // branch above splits it.
    if (name2.find('-') != name2.npos) return IsNearCardsNames(name2, name1, suit2, suit1);
    return AreNeighbours(name1, name2);
}

// A rank is answered by the next one, so "king" gets "ace"; "7-9" is cut at the hyphen and gets
// "8".
std::string GetForceNearCardNameAndSuit(std::string_view cardName, std::string_view cardSuit,
                                        const CardLocker* locker) {
    std::string suit = GetRandomCardSuit();
    if (const std::string_view colour = DemandedColour(cardName, locker); !colour.empty()) {
        for (int redraw = 0; redraw < kMaxSuitRedraws && !HasColour(suit, colour); ++redraw) suit = GetRandomCardSuit();
    } else if (cardName == "safesuit") {
        // Only the suit has to match here, so the rank is free.
        return JoinCardNameAndSuit(GetRandomCardName(), cardSuit);
    }
    if (IsColour(cardName)) {
        return JoinCardNameAndSuit(std::to_string(engine::Random().Int(kLowestPip, kHighestPip + 1)), suit);
    }
    // A double card is answered by its first half.
    return JoinCardNameAndSuit(GetNextCardName(cardName.substr(0, cardName.find('-'))), suit);
}

}  // namespace CommonFunctions
