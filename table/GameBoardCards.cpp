/*
 * Deals card names from two pools, plain and double, and looks up the cards and lockers on the
 * table by name or state. The pools hold joined name and suit strings, and a dealt string leaves
 * its pool. The side task check uses both halves: it counts the cards already on the table, then
 * draws the missing ranks from the plain pool and renames other cards to them.
 */
#include <algorithm>

#include "core/util/Assert.h"
#include "core/util/Shuffle.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/hud/AdditionalGameboardTask.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"

namespace {

constexpr std::array<std::string_view, 3> kDoubleCardNames{"king-ace", "queen-king", "jack-queen"};
/// A side task finds at least this many cards of each of its ranks on the table.
constexpr int kCardsPerTaskItem = 2;
constexpr int kMaxRenameTries = 100;

std::vector<std::string> InEverySuit(const auto& names) {
    std::vector<std::string> cards;
    for (const std::string_view name : names) {
        for (const std::string_view suit : Globals::gAvailableSuits) {
            cards.push_back(CommonFunctions::JoinCardNameAndSuit(name, suit));
        }
    }
    return cards;
}

std::string TakeOut(std::vector<std::string>& pool, std::vector<std::string>::iterator place) {
    // The string is moved out first, since the erase destroys the element and invalidates its
    // iterator.
    std::string card = std::move(*place);
    pool.erase(place);
    return card;
}

std::string Deal(std::vector<std::string>& pool, const auto& names) {
    // An empty pool is filled afresh, so dealing can go on past the last card, and names dealt
    // earlier can then come up again.
    if (pool.empty()) pool = InEverySuit(names);
    return TakeOut(pool, pool.begin() + engine::Random().Int(0, static_cast<int>(pool.size())));
}

}  // namespace

void GameBoard::RefillCardPools() {
    m_randomCardNames = InEverySuit(Globals::gAvailableCardNames);
    m_randomDoubleCardNames = CommonFunctions::ShuffleList(InEverySuit(kDoubleCardNames));
}

std::string GameBoard::GetRandomCardNameAndSuit() {
    return Deal(m_randomCardNames, Globals::gAvailableCardNames);
}

std::string GameBoard::GetRandomDoubleCardNameAndSuit() {
    return Deal(m_randomDoubleCardNames, kDoubleCardNames);
}

std::string GameBoard::GetRandomCardWithNeededName(std::string_view name) {
    // Only what is left of the plain pool is searched, without a refill. When the rank has run
    // out, the assertion reports it and the clubs card of that rank is returned, with the pool
    // left as it was.
    const auto found = std::ranges::find(m_randomCardNames, name, CommonFunctions::GetCardNameByNameAndSuit);
    if (!myassert(found != m_randomCardNames.end(), name)) return CommonFunctions::JoinCardNameAndSuit(name, "clubs");
    return TakeOut(m_randomCardNames, found);
}

void GameBoard::RenameCard(Card& card, std::string_view nameAndSuit) {
    card.SetCardNameAndSuit(CommonFunctions::GetCardNameByNameAndSuit(nameAndSuit),
                            CommonFunctions::GetCardSuitByNameAndSuit(nameAndSuit), 0, false);
}

void GameBoard::CheckIfAdditionalTaskCanBeCompletedAndFixCardNames() {
    const auto& items = m_additionalTask->m_taskIcons;
    // Only tasks that ask for ranks are handled, and the first icon decides for the whole list.
    if (!m_additionalTask->m_active || items.empty() || CommonFunctions::IsSuitName(items.front()->m_taskStr)) return;

    std::vector<Card*> needed;
    std::vector<std::string> missingRanks;
    // All icons are counted before anything is renamed, so a card that serves a later rank cannot
    // be taken for an earlier one. One king found puts king into missingRanks once; none found
    // puts it there twice.
    for (const AdditionalGameboardTaskIcon* item : items) {
        const std::vector<Card*> found = GetAllCardsWitName(item->m_taskStr);
        needed.insert(needed.end(), found.begin(), found.end());
        for (auto count = std::ssize(found); count < kCardsPerTaskItem; ++count)
            missingRanks.push_back(item->m_taskStr);
    }

    for (const std::string& rank : missingRanks) {
        // A random pick may hit a fixed or needed card, so the tries are capped; after 100 misses
        // the rank stays short. The name is drawn only once a card has passed, so misses take
        // nothing from the pool.
        for (int attempt = 0; attempt < kMaxRenameTries; ++attempt) {
            Card* card = engine::Random().Pick(m_cards);
            const bool isFixed = card->m_attachedLocker || card->m_forceCardNameFromXml || card->m_dummyCard;
            if (isFixed || std::ranges::count(needed, card) > 0) continue;
            RenameCard(*card, GetRandomCardWithNeededName(rank));
            // Without this, the next missing rank could rename the same card again.
            needed.push_back(card);
            break;
        }
    }
}

std::vector<Card*> GameBoard::FindCards(const std::function<bool(const Card&)>& isWanted) const {
    std::vector<Card*> found;
    for (Card* card : m_cards) {
        if (card && isWanted(*card)) found.push_back(card);
    }
    return found;
}

std::vector<Card*> GameBoard::GetAllCardsByName(std::string_view name) const {
    return FindCards([name](const Card& card) { return card.m_name == name; });
}

std::vector<Card*> GameBoard::GetAllCardsWitName(std::string_view name) const {
    return FindCards([name](const Card& card) {
        const CardLocker* locker = card.m_attachedLocker;
        const bool keepsChanging = locker && (locker->Is(LockerKind::UpCard) || locker->Is(LockerKind::DownCard));
        // Unlike GetAllCardsByName, this leaves out dummies and cards under an UpCard or DownCard
        // locker, so the side task does not count them.
        return card.m_name == name && !card.m_dummyCard && !keepsChanging;
    });
}

Card* GameBoard::GetCardByName(std::string_view name, std::string_view suit) const {
    const auto found = FindCards([=](const Card& card) { return card.m_name == name && card.m_suit == suit; });
    // Several matches give the first in the order of m_cards; no match gives null after the
    // assertion.
    return myassert(!found.empty(), name) ? found.front() : nullptr;
}

// The result holds cards, not lockers: those with m_doubleCard set.
std::vector<Card*> GameBoard::GetDoubleCardsCardLockersByName() const {
    return FindCards(&Card::m_doubleCard);
}

std::vector<CardLocker*> GameBoard::GetCardLockersByName(std::string_view lockerName,
                                                         std::string_view lockerName2) const {
    std::vector<CardLocker*> found;
    for (CardLocker* locker : m_cardLockers) {
        if (!locker || locker->m_deleteEffectWasStarted) continue;
        if (locker->m_name == lockerName || locker->m_name == lockerName2) found.push_back(locker);
    }
    return found;
}
