/*
 * Works out which cards and lockers lie on top, and which pieces hang together in a heap. Two
 * facts drive all of it: whether colliders touch, and the sibling index, which serves as height. A
 * locker attached to a card is judged through that card, while a free one covers and is covered in
 * its own right. Groups are grown from one piece by adding whatever touches a member until nothing
 * new turns up.
 */
#include <algorithm>

#include "core/util/Assert.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

namespace {

/// More than the diagonal of the largest card: two whose centres are further apart cannot touch, however they are
/// turned.
constexpr float kCardsReach = 300;

int Height(const engine::Component& piece) {
    return piece.GetObject().SiblingIndex();
}

bool Touch(const engine::BoxCollider* a, const engine::BoxCollider* b) {
    // A piece without a collider touches nothing, so it neither covers nor joins a heap by
    // contact.
    return a && b && a->Touches(*b);
}

bool Touch(const engine::BoxCollider* box, const CardLocker& locker) {
    return std::ranges::any_of(locker.m_boxColliders,
                               [box](const engine::BoxCollider* own) { return Touch(box, own); });
}

bool IsFree(const CardLocker* locker) {
    return locker && !locker->m_attachedCard;
}

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

bool GameBoard::IsIntersect(const Card& card1, const Card& card2) {
    return Touch(card1.m_boxCollider, card2.m_boxCollider);
}

bool GameBoard::IsIntersect(const Card& card, const CardLocker& locker) {
    return Touch(card.m_boxCollider, locker);
}

bool GameBoard::IsIntersect(const CardLocker& locker1, const CardLocker& locker2) {
    return std::ranges::any_of(locker1.m_boxColliders,
                               [&](const engine::BoxCollider* box) { return Touch(box, locker2); });
}

// A card is upper when no other card and no free locker touches it at the same height or above.
// The two early returns keep a card down whatever lies on it; onStartBoard chooses which border
// flag counts.
bool GameBoard::IsUpperCard(const Card& card, bool onStartBoard) const {
    if (card.m_forceNotUpperCardTimeLeft > 0) return false;
    if (onStartBoard ? card.m_cardOverRightBorderOnStartBoard : card.m_cardOverRightBorder) return false;

    // This is asked for every card in many passes, so the far cards are ruled out before anything dearer is tried.
    const int height = Height(card);
    const engine::Vec2 centre = card.GetObject().WorldPosition();
    // Positions are in world units, so the reach shrinks with the layer: at scale 0.5 it is 150.
    const float reach = kCardsReach * m_cardsLayerScale;
    const auto cardCovers = [&](const Card* other) {
        if (!other || other == &card) return false;
        const engine::Vec2 apart = other->GetObject().WorldPosition() - centre;
        // Squares are compared to spare a root. Equal height counts as covering, so two touching
        // pieces with the same index cover each other.
        return apart.x * apart.x + apart.y * apart.y < reach * reach && IsIntersect(card, *other) &&
               Height(*other) >= height;
    };
    const auto lockerCovers = [&](const CardLocker* locker) {
        return IsFree(locker) && IsIntersect(card, *locker) && Height(*locker) >= height;
    };
    // The search stops at the first piece that covers, and cards late in the list are tried first.
    return std::none_of(m_cards.rbegin(), m_cards.rend(), cardCovers) &&
           std::ranges::none_of(m_cardLockers, lockerCovers);
}

bool GameBoard::IsUpperLocker(const CardLocker& locker) const {
    // An attached locker is as free as its card; the tests below are for free lockers only.
    if (locker.m_attachedCard) return IsUpperCard(*locker.m_attachedCard, false);
    const int height = Height(locker);
    const auto cardCovers = [&](const Card* card) {
        return card && IsIntersect(*card, locker) && Height(*card) >= height;
    };
    const auto lockerCovers = [&](const CardLocker* other) {
        // A locker whose delete effect has started no longer holds down the one beneath it.
        return other != &locker && IsFree(other) && !other->m_deleteEffectWasStarted && IsIntersect(locker, *other) &&
               Height(*other) >= height;
    };
    return std::ranges::none_of(m_cards, cardCovers) && std::ranges::none_of(m_cardLockers, lockerCovers);
}

bool GameBoard::IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(const Card& card) const {
    const CardLocker* rope = card.m_attachedLocker;
    if (!rope || !rope->Is(LockerKind::Rope)) return false;
    const Card* other = GetSecondRopeCard(*rope, card);
    // False also covers a card with no rope, and a rope whose second card cannot be found.
    return other && !IsUpperCard(*other, false);
}

Card* GameBoard::GetSecondRopeCard(const CardLocker& ropeLocker, const Card& card) const {
    const auto found = std::ranges::find_if(m_cards, [&](const Card* other) {
        // The two ends of a rope are the two cards that point to the same locker, so the other end
        // is found by comparing addresses.
        return other && other != &card && other->m_attachedLocker.Get() == &ropeLocker;
    });
    return myassert(found != m_cards.end(), "a rope has lost its second card") ? found->Get() : nullptr;
}

std::vector<CardLocker*> GameBoard::GetAllCardLockersWitName(std::string_view kind) const {
    return GetCardLockersByName(kind);
}

std::vector<CardLocker*> GameBoard::GetUpperCardLockersByName(std::string_view kind) const {
    std::vector<CardLocker*> lockers = GetCardLockersByName(kind);
    // GetCardLockersByName returns a list of its own, so trimming it leaves the board's list
    // alone.
    std::erase_if(lockers, [this](const CardLocker* locker) { return !IsUpperLocker(*locker); });
    return lockers;
}

std::vector<Card*> GameBoard::GetAllUpperOpenedCards(bool onlyOpened, bool skipCardsWithAttachedLockers) const {
    return FindCards([&](const Card& card) {
        // IsUpperCard comes last because it may walk the whole table; the cheap flags rule out
        // cards before it.
        return (card.m_opened || !onlyOpened) && !(card.m_attachedLocker && skipCardsWithAttachedLockers) &&
               IsUpperCard(card, false);
    });
}

std::vector<Card*> GameBoard::GetUpperOpenedCardCanApplayMouseClickByName(std::string_view name) const {
    return FindCards([&](const Card& card) {
        return card.m_name == name && card.m_opened && card.m_canApplayMouseClick && IsUpperCard(card, false);
    });
}

std::vector<Card*> GameBoard::GetCardsListOverlappedCurrentCard(const Card& card, bool skipDownSiblingCards,
                                                                bool /*applayLockers*/, bool skipUpSiblingCards) const {
    std::vector<Card*> group;
    const auto addNeighboursOf = [&](const Card& member) {
        for (Card* other : m_cards) {
            // The starting card never enters the group, so callers that want it must add it
            // themselves.
            if (!other || other == &card || !IsIntersect(member, *other) || Contains(group, other)) continue;
            // Height is compared with the member being extended, not with the starting card. With
            // skipDownSiblingCards, a start at 3 can add a card at 5, but from there a card at 4
            // has a rise of -1 and is left out, unless it touches another member that lies no
            // higher.
            const int rise = Height(*other) - Height(member);
            if ((!skipDownSiblingCards || rise >= 0) && (!skipUpSiblingCards || rise <= 0)) group.push_back(other);
        }
    };
    addNeighboursOf(card);
    // The group grows during this loop, so it is walked by index; iterators would not survive a
    // reallocation. It ends when no member brings in a new neighbour.
    for (std::size_t next = 0; next < group.size(); ++next) addNeighboursOf(*group[next]);
    return group;
}

void GameBoard::BuildCardsColumns(std::vector<std::vector<Card*>>& cardColumns) const {
    cardColumns.clear();
    for (Card* card : m_cards) {
        // A card that already lies in a column is skipped, so one heap is not built again from
        // each of its cards.
        if (!card || IsCardAlreadyAddedInColumns(*card, cardColumns)) continue;
        // With neither direction skipped, the group takes in everything linked by touch. A card
        // that touches nothing ends up in a column of one.
        std::vector<Card*> column = GetCardsListOverlappedCurrentCard(*card, false, false, false);
        column.push_back(card);
        // Each column runs from the lowest card to the highest.
        std::ranges::stable_sort(column, {}, [](const Card* member) { return Height(*member); });
        cardColumns.push_back(std::move(column));
    }
}

bool GameBoard::IsCardAlreadyAddedInColumns(const Card& card, const std::vector<std::vector<Card*>>& cardColumns) {
    return std::ranges::any_of(cardColumns, [&](const std::vector<Card*>& column) { return Contains(column, &card); });
}

std::vector<engine::Object*> GameBoard::BuildCardsAndLockersColumnContainLocker(const CardLocker& locker) const {
    std::vector<engine::Object*> heap;
    std::vector<const engine::BoxCollider*> boxes;
    // Pieces are told apart by their scene object, which lets cards and lockers share one list
    // without duplicates.
    const auto isNew = [&](const engine::Component* piece) { return piece && !Contains(heap, &piece->GetObject()); };
    const auto addLocker = [&](const CardLocker& added) {
        heap.push_back(&added.GetObject());
        boxes.insert(boxes.end(), added.m_boxColliders.begin(), added.m_boxColliders.end());
    };

    addLocker(locker);
    // The walk goes over boxes, not pieces, because a locker may have several. Boxes added on the
    // way are visited in turn, and indexing stays valid while the vector grows.
    for (std::size_t next = 0; next < boxes.size(); ++next) {
        for (const CardLocker* other : m_cardLockers) {
            if (isNew(other) && Touch(boxes[next], *other)) addLocker(*other);
        }
        for (const Card* card : m_cards) {
            if (!isNew(card) || !Touch(boxes[next], card->m_boxCollider)) continue;
            heap.push_back(&card->GetObject());
            boxes.push_back(card->m_boxCollider);
            // A card brings its attached locker along even if none of the locker's boxes touches
            // the heap so far.
            if (isNew(card->m_attachedLocker)) addLocker(*card->m_attachedLocker);
        }
    }
    std::ranges::stable_sort(heap, {}, &engine::Object::SiblingIndex);
    return heap;
}
