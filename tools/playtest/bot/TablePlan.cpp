#include "tools/playtest/bot/TablePlan.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

namespace playtest {
namespace {

constexpr int kTakeWorth = 10;
constexpr int kHitWorth = 14;
/// For each card that a taken one lay on.
constexpr int kUncoverWorth = 2;
/// Bounds the search below each first move, since a crowded table has millions of chains.
constexpr int kMostTakesTried = 3000;

/// Tries chains of takes on a model of the table. Cards that change with every turn are taken as they are now, which
/// is good enough for a plan that is made anew after each move.
class ChainSearch {
public:
    explicit ChainSearch(GameBoard& table) {
        for (Card* card : table.m_cards) {
            if (card) m_nodes.push_back({.card = card});
        }
        for (Node& upper : m_nodes) {
            for (Node& lower : m_nodes) Relate(upper, lower);
        }
        // Something that the model does not know holds these: a locker, or the edge of a wide table.
        for (Node& node : m_nodes) node.covers += node.covers == 0 && !table.IsUpperCard(*node.card);
    }

    int BestWorthFrom(const Card& first) {
        m_takesLeft = kMostTakesTried;
        return Play(*std::ranges::find(m_nodes, &first, &Node::card));
    }

private:
    struct Node {
        const Card* card;
        std::vector<Node*> below = {};
        Node* ropeMate = nullptr;
        int covers = 0;
        bool taken = false;
    };

    static void Relate(Node& upper, Node& lower) {
        if (&upper == &lower) return;
        if (upper.card->m_attachedLocker && upper.card->m_attachedLocker == lower.card->m_attachedLocker) {
            upper.ropeMate = &lower;
        }
        if (upper.card->GetObject().SiblingIndex() > lower.card->GetObject().SiblingIndex() &&
            GameBoard::IsIntersect(*upper.card, *lower.card)) {
            upper.below.push_back(&lower);
            ++lower.covers;
        }
    }

    static void SetTaken(Node& node, bool taken) {
        node.taken = taken;
        for (Node* lower : node.below) lower->covers += taken ? -1 : 1;
    }

    static bool CanFollow(const Card& open, const Node& next) {
        if (next.taken || next.covers > 0 || (next.ropeMate && next.ropeMate->covers > 0)) return false;
        const Card& card = *next.card;
        return CommonFunctions::IsNearCardsNames(open.m_name, card.m_name, open.m_suit, card.m_suit,
                                                 card.m_attachedLocker);
    }

    /// The worth of the best chain that starts with this card.
    int Play(Node& node) {
        const CardLocker* locker = node.card->m_attachedLocker;
        if (locker && !locker->IsLockerCanFlyWithCardToDeck(false)) return kHitWorth;

        --m_takesLeft;
        SetTaken(node, true);
        const bool pullsMate = node.ropeMate && !node.ropeMate->taken;
        const int rest = pullsMate ? Play(*node.ropeMate) : BestWorthAfter(*node.card);
        SetTaken(node, false);
        return kTakeWorth + kUncoverWorth * static_cast<int>(node.below.size()) + rest;
    }

    int BestWorthAfter(const Card& open) {
        int best = 0;
        for (Node& next : m_nodes) {
            if (m_takesLeft > 0 && CanFollow(open, next)) best = std::max(best, Play(next));
        }
        return best;
    }

    std::vector<Node> m_nodes;
    int m_takesLeft = 0;
};

const Card* FindFreeMove(const GameBoard& table) {
    for (const CardLocker* rockets : table.GetCardLockersByName("rocket_booster")) {
        if (rockets->m_attachedCard && table.IsUpperCard(*rockets->m_attachedCard)) return rockets->m_attachedCard;
    }
    const auto ready = [&table](auto name) { return table.GetUpperOpenedCardCanApplayMouseClickByName(name); };
    if (const auto keys = ready("key"); !keys.empty() && !ready("lock").empty()) return keys.front();

    const auto wantsCharge = [](const Card* gun) {
        return gun->m_attachedLocker && gun->m_attachedLocker->m_health > 0;
    };
    const auto batteries = ready("stungunbattery");
    return !batteries.empty() && std::ranges::any_of(ready("stungun"), wantsCharge) ? batteries.front() : nullptr;
}

}  // namespace

const Card* ChooseCard(GameBoard& table) {
    if (const Card* card = FindFreeMove(table)) return card;

    const Deck& deck = *table.m_deck;
    const std::vector<Card*> moves = table.BuildPossibleMoves(deck.m_upperCardName, deck.m_upperCardSuit, false);
    if (moves.empty()) return nullptr;

    ChainSearch search(table);
    return std::ranges::max(moves, {}, [&search](const Card* card) { return search.BestWorthFrom(*card); });
}

}  // namespace playtest
