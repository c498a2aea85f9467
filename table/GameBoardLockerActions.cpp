// What the lockers' actions have in common. The actions themselves are beside their kinds, in lockers/kinds/.

#include <algorithm>
#include <utility>

#include "core/app/Globals.h"
#include "core/util/Particles.h"
#include "core/util/SceneUtil.h"
#include "engine/base/Random.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

using engine::Object;
using engine::Ref;
using engine::Tween;
using engine::Vec2;

namespace {

/// Longer than any shot or rocket takes.
constexpr float kTargetCoveredTime = 10;
constexpr float kBlastDelay = 0.2f;
constexpr float kBlastFlyTime = 1.2f;
constexpr float kBlastShrinkTime = 0.4f;
// Outlasts the flight, which ends at 0.2 + 1.2 = 1.4 seconds.
constexpr float kBlownCardLifeTime = 4;

constexpr float kSendTime = 0.8f;
// The card is gone at 0.27 + 0.4 = 0.67 seconds, before its locker arrives at 0.8.
constexpr float kSentCardFadeDelay = 0.27f;
constexpr float kSentCardFadeTime = 0.4f;
constexpr float kSpentCardFadeTime = 0.3f;

}  // namespace

// Notes a card that is still on the table but that a locker is going to remove. RemoveCardByLocker
// strikes it off; an entry whose card no longer exists counts for nothing.
void GameBoard::DoomCard(Card& card) {
    m_doomedCards.emplace_back(card);
}

bool GameBoard::IsLockerRemovingCards() const {
    return std::ranges::any_of(m_doomedCards, [](const Card* card) { return card != nullptr; });
}

// The card must still be in m_cards. Taking it out may open the cards beneath, so the colours and
// the win and lose checks come after that.
void GameBoard::RemoveCardByLocker(Card& card) {
    std::erase_if(m_doomedCards, [&card](const Card* doomed) { return !doomed || doomed == &card; });
    RemoveCardFromCardsList(&card);
    for (CardLocker* spyglass : GetAllCardLockersWitName("spyglass")) spyglass->RenewSpyglassTaskIfImpossible();
    UpdateCardsImageColor();
    CheckIfNeedWinDialog();
    CheckIfNeedLoseDialog();
}

void GameBoard::DismissCardAfter(Card& card, float delay) {
    DoomCard(card);
    AfterWithCard(card, delay, [this](Card& dismissed) {
        dismissed.GetObject().SetActive(false);
        RemoveCardByLocker(dismissed);
    });
}

void GameBoard::FadeCardAway(Card& card) {
    card.DisablePhisicsForRaycast();
    card.StartCardAlphaHide(kSpentCardFadeTime, 0);
    RemoveCardByLocker(card);
}

// The call is dropped if the card is destroyed before the delay ends, so it never gets a dead
// card.
void GameBoard::AfterWithCard(Card& card, float delay, std::function<void(Card&)> call) {
    engine::After(m_level, delay, [alive = Ref<Card>(card), call = std::move(call)] {
        if (alive) call(*alive);
    });
}

void GameBoard::DestroyCardAfter(Card& card, float delay) {
    AfterWithCard(card, delay, [](Card& spent) { spent.GetObject().Destroy(); });
}

// Sibling indices count from 0, so the number of children is one past the last: with 40 children
// the effect is sorted as number 40, above 39.
void GameBoard::DrawOverAllCards(Object& effect) const {
    const int order = CommonFunctions::GetSortingOrderBySibling(static_cast<int>(m_cardsLayer->Children().size()));
    CommonFunctions::SetSorting(effect, "CardsLayer", order);
    CommonFunctions::SetObjPsRenderLayerAndOrder(&effect, "CardsLayer", order);
}

// Draws without repeats. If only two cards qualify and three are wanted, both come back, and the
// list may be empty.
std::vector<Card*> GameBoard::DrawLockerTargets(int count) const {
    std::vector<Card*> candidates = GetAllUpperOpenedCards(true, true);
    // A card that takes no taps is spoken for: a rope is about to pull it to the deck.
    std::erase_if(candidates,
                  [](const Card* card) { return !card->m_canBeRocketsTarget || !card->m_canApplayMouseClick; });
    std::vector<Card*> targets;
    while (std::ssize(targets) < count && !candidates.empty()) {
        targets.push_back(engine::Random().Pick(candidates));
        std::erase(candidates, targets.back());
    }
    return targets;
}

// The cover and the doom bridge the flight of the shot. BlowCardAway then takes the card off the
// table and off the doomed list.
void GameBoard::AimAt(Card& target) {
    target.m_forceNotUpperCardTimeLeft = kTargetCoveredTime;
    DoomCard(target);
}

void GameBoard::BlowCardAway(Card& target) {
    target.DisablePhisicsForRaycast();
    MoveCardsBehindBoardOnExplosion(target, kBlastDelay);
    DestroyCardAfter(target, kBlownCardLifeTime);
    RemoveCardByLocker(target);
}

void GameBoard::MoveCardsBehindBoardOnExplosion(Card& card, float delay) {
    Object& object = card.GetObject();
    const Vec2 from = object.LocalPosition();
    // A card at (300, 400) flies along (0.6, 0.8). One right in the middle has no direction to
    // normalize and goes along (0, 1).
    const Vec2 outward = glm::length(from) > 0 ? glm::normalize(from) : Vec2(0, 1);
    Tween(object)
        .MoveLocalTo(from + outward * static_cast<float>(Globals::gGameWidth), kBlastFlyTime)
        .Delay(delay)
        .OnStart([&card] { card.SetTrigger(card.m_opened ? "lose_board_opened" : "lose_board_closed"); });
    // Starts 0.8 seconds into the flight, so that the shrinking and the move end together.
    Tween(object).ScaleTo(0, kBlastShrinkTime).Delay(delay + kBlastFlyTime - kBlastShrinkTime);
}

bool GameBoard::IsLockerCardReady(const Card& card) const {
    return card.m_attachedLocker && card.m_opened && !card.m_inOpenProcess && card.m_canApplayMouseClick &&
           IsUpperCard(card);
}

std::vector<Card*> GameBoard::GetReadyLockerCards(std::string_view name) const {
    std::vector<Card*> cards = GetAllCardsByName(name);
    std::erase_if(cards, [this](const Card* card) { return !IsLockerCardReady(*card); });
    return cards;
}

// The sender must have a locker. It leaves the table before its locker has arrived, and arrived is
// called only if both cards still exist by then.
void GameBoard::SendLockerTo(Card& from, Card& to, void (GameBoard::*arrived)(Card& from, Card& to)) {
    CardLocker& locker = *from.m_attachedLocker;
    from.m_canApplayMouseClick = false;
    from.MakeOverAllCardsAndLockers();
    locker.SetLockerAsUpper();
    from.StartCardAlphaHide(kSentCardFadeTime, kSentCardFadeDelay);
    from.DisablePhisicsForRaycast();
    RemoveCardByLocker(from);

    locker.m_needSetPosAndScaleFromCardImage = locker.m_needSetAnglesFromCardImage = false;
    // In the layer's own units, because a wide board may scroll meanwhile.
    Tween(locker.GetObject())
        .MoveLocalTo(to.GetObject().LocalPosition(), kSendTime)
        .Ease(engine::Ease::InOutSine)
        .OwnedBy(m_level)
        .OnComplete([this, arrived, sender = Ref<Card>(from), receiver = Ref<Card>(to)] {
            if (sender && receiver) (this->*arrived)(*sender, *receiver);
        });
}
