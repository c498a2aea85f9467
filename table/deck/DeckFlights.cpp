/*
 * Moves single cards through the air around the open card: a taken board card flies in and becomes
 * the open card, the open card is thrown at a locker, or a joker flies in. The open card's name
 * changes when such a card sets off, but its picture only when it lands, so the two differ in
 * between. m_flayedToDeckCards holds the board cards still in flight, oldest first. Its last entry
 * can be the very card that has to be thrown, which is why a throw looks there before it makes a
 * copy.
 */
#include <cmath>

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "core/util/Motion.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"
#include "table/undo/UndoInfo.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec2;

constexpr float kFlightTime = 0.55f;
constexpr float kGapBetweenLandings = 0.1f;
constexpr float kArcReach = 400;
/// The card lies straight again before it lands.
constexpr float kSpinShareOfFlight = 0.85f;
constexpr float kFaceGrowth = 0.2f;
constexpr float kShadowGrowth = 0.3f;

constexpr float kThrowTime = 0.35f;
/// The slowest locker is off the board's list a second after it was hit.
constexpr float kHitAftermath = 1.05f;
constexpr float kThrownCopyLifetime = 3;

constexpr float kJokerFlightTime = 0.7f;
constexpr float kJokerGrowTime = 0.3f;
constexpr float kJokerStartAngle = -12;

/// Up and toward the middle of the table, but never across it, and then down.
engine::BezierPath ArcToDeck(Vec2 from, Vec2 to, float deckDepth, float scale) {
    const float reach = kArcReach * scale;
    // The pull toward the middle weakens as the deck lies deeper. For from.x 300, depth 400 and
    // scale 1 it is -300 / 500 = -0.6, so x becomes 300 - 240 = 60. Zero is split off because
    // depth 0 would give 0 / 0.
    const float inward = from.x == 0 ? 0 : -from.x / std::hypot(from.x, deckDepth);
    const float x = from.x + reach * inward;
    // An x that changed sign is held at 0: from 300 at depth 0 it would have been -100.
    const Vec2 control{x * from.x < 0 ? 0 : x, from.y + reach};
    return {from, control, control, to};
}

/// Straightens the card in one full turn, and lifts it toward the eye meanwhile.
Tween Spin(Card& card, float seconds) {
    engine::Object& object = card.GetObject();
    const float halfTurn = object.WorldPosition().x > 0 ? 180 : -180;
    // Brought into -180 to 180, so that 350 counts as a tilt of -10 and unwinds the short way.
    const float tilt = std::remainder(object.LocalRotation(), 360.0f);
    const Vec2 scale = object.LocalScale();
    return Tween(object).Value(0, 2, seconds, [=, &card](float halves) {
        const float firstHalfLeft = std::max(1 - halves, 0.0f);
        // Climbs from 0 to 1 at the half turn and falls back to 0, so the face peaks at 1.2 and
        // the shadow at 1.3.
        const float lift = 1 - std::abs(1 - halves);
        // The tilt is used up in the first half turn. At the end a plain 0 replaces the equal
        // angle of 360 or -360.
        card.GetObject().SetLocalRotation(halves < 2 ? tilt * firstHalfLeft + halfTurn * halves : 0);
        card.GetObject().SetLocalScale(glm::mix(scale, Vec2(1), halves / 2));
        card.m_imageRoot->SetLocalScale(1 + kFaceGrowth * lift);
        card.m_shadowRoot->SetLocalScale(1 + kShadowGrowth * lift);
    });
}

}  // namespace

// Returns the flight time without startFlyDelay, or 0 for a null card. The card counts as the open
// one from this call on, not from its landing.
float Deck::CardStartFlyToDeck(Card* card, float startFlyDelay) {
    if (!myassert(card, "no card to fly")) return 0;
    if (card->m_attachedLocker) card->m_attachedLocker->MakeActionWhenCardWithLockerStartFlyToDeck();
    card->DisableOverrideSorting();
    card->DisablePhisicsForRaycast();
    engine::Object& object = card->GetObject();
    object.SetParent(&GetObject(), engine::Keep::World);
    object.SetAsLastSibling();

    // Cards land in the order in which they were taken.
    float flightTime = kFlightTime;
    if (const Card* ahead = m_flayedToDeckCards.empty() ? nullptr : m_flayedToDeckCards.back().Get()) {
        // If the card ahead has 0.5 s left, this one takes 0.6 s instead of 0.55 s.
        flightTime = std::max(flightTime, ahead->m_flyToDeckTimeLeft + kGapBetweenLandings);
    }
    card->m_flyToDeckTimeLeft = flightTime + startFlyDelay;

    // In the deck's own space, so that the card still finds it when the deck slides meanwhile.
    engine::BezierPath path = ArcToDeck(object.WorldPosition(), GetObject().LocalToWorld() * Vec2(kOpenCardX, 0),
                                        GetObject().Depth(), m_gameBoard->m_cardsLayerScale);
    for (Vec2& point : path) point = GetObject().ToLocal(point);
    Spin(*card, flightTime * kSpinShareOfFlight).Delay(startFlyDelay);
    Tween(object)
        .MoveLocalAlong(path, flightTime)
        .Ease(Ease::InSine)
        .Delay(startFlyDelay)
        .OwnedBy(m_gameBoard->m_level)
        .OnComplete([this, card] { CardFlyToDeckComplete(*card); });

    // The covered name has to be stored before the next line overwrites it.
    StoreWasUpperCardName();
    SetUpperCardName(card->m_name, card->m_suit);
    m_wasTakedCardFromBoardAfterStartOpenUpperCard = true;
    // Added only now, because back() above had to mean the card ahead and not this one.
    m_flayedToDeckCards.emplace_back(card);
    return flightTime;
}

// Runs once per landing. The picture comes from the landed card and not from the deck's current
// name, which may already belong to a card further behind.
void Deck::CardFlyToDeckComplete(Card& card) {
    m_gameBoard->CheckIfNeedWinDialog();
    m_gameBoard->CheckIfNeedLoseDialog();
    myassert(std::erase(m_flayedToDeckCards, &card) > 0, "the card was not in flight");
    // With the flag set, the open card keeps its present picture and plays no landing. The
    // exchange also clears the flag, so that it does not leak into a later flight of the same
    // card.
    if (!std::exchange(card.m_wasOpenedCardFromTheDeckWhileCardFly, false)) {
        m_upperCard->ChangeCardImageToOpened(card.m_name, card.m_suit);
        m_upperCard->SetTrigger("land");
    }
    PutAway(card);
}

// Hides the card but does not destroy it, so pointers to it stay valid.
void Deck::PutAway(Card& card) {
    engine::Object& object = card.GetObject();
    object.SetParent(m_gameBoard->m_cardsLayer, engine::Keep::World);
    object.SetSiblingIndex(GetObject().SiblingIndex() + 1);
    object.SetActive(false);
}

// Throws the open card at the locker of cardToFly: the real card if it is still flying in,
// otherwise a copy made over the open card.
void Deck::FlyToAttachedLockerOnBoard(Card* cardToFly) {
    if (!myassert(cardToFly, "no card to hit")) return;
    Card* inTheAir = TakeOpenCardOutOfTheAir();
    Card& thrown = inTheAir ? *inTheAir : MakeFlyingCard(UpperCardNameAndSuit());
    engine::Object& object = thrown.GetObject();

    // Stays raised for the throw and its aftermath, 0.35 + 1.05 = 1.4 s.
    ++m_hitsPlayingOut;
    Tween(object).RotateTo(cardToFly->GetObject().WorldRotation(), kThrowTime);
    Tween(object)
        .MoveTo(cardToFly->GetObject().WorldPosition(), kThrowTime)
        .Ease(Ease::InQuad)
        .OwnedBy(m_gameBoard->m_level)
        .OnComplete([this, &thrown, isCopy = !inTheAir, target = engine::Ref<Card>(cardToFly)] {
            // The target is held by a Ref, as it may be gone by the time of the hit; the callee
            // accepts null.
            FlyToAttachedLockerOnBoardFinish(thrown, target);
            if (isCopy) {
                thrown.After(kThrownCopyLifetime, [&thrown] { thrown.GetObject().Destroy(); });
            } else {
                thrown.After(kHitAftermath, [this, &thrown] { PutAway(thrown); });
            }
            engine::After(m_gameBoard->m_level, kHitAftermath, [this] { --m_hitsPlayingOut; });
        });
    // Has to follow MakeFlyingCard, which reads the name that this call replaces.
    UncoverPreviousCard();
}

// Returns null if no card is in flight or the newest one is no longer the open card. The caller
// then owns the card's further way, including putting it away.
Card* Deck::TakeOpenCardOutOfTheAir() {
    Card* card = m_flayedToDeckCards.empty() ? nullptr : m_flayedToDeckCards.back().Get();
    if (!card || card->m_wasOpenedCardFromTheDeckWhileCardFly) return nullptr;
    // The cancelled flight will not reach CardFlyToDeckComplete, which would have removed the
    // entry.
    m_flayedToDeckCards.pop_back();

    engine::Object& object = card->GetObject();
    engine::CancelTweens(object);
    // A spin cut off at 300 degrees goes on from -60, which spares the throw a needless turn.
    object.SetLocalRotation(std::remainder(object.LocalRotation(), 360.0f));
    // The spin may have stopped while face and shadow were enlarged, so both shrink back during
    // the throw.
    Tween(*card->m_imageRoot).ScaleTo(1, kThrowTime);
    Tween(*card->m_shadowRoot).ScaleTo(1, kThrowTime);
    return card;
}

Card& Deck::MakeFlyingCard(std::string_view nameAndSuit) {
    engine::Object& object = engine::Instantiate(Card::kTemplate, &GetObject());
    object.SetLocalPosition({kOpenCardX, 0});
    Card& card = *object.Get<Card>();
    card.Init(m_gameBoard);
    card.SetCardNameAndSuit(CommonFunctions::GetCardNameByNameAndSuit(nameAndSuit),
                            CommonFunctions::GetCardSuitByNameAndSuit(nameAndSuit), 0, false);
    card.ChangeCardImageToOpened();
    card.DisablePhisicsForRaycast();
    card.SetCardImageColor(1, false, false);
    card.SetTrigger("stay_opened");
    card.DisableOverrideSorting();
    return card;
}

// Shows what lay under the thrown card, taking the newest entry off the history.
void Deck::UncoverPreviousCard() {
    if (!m_wasUpperCardNamesAndSuits.empty()) {
        ChangeUpperCardNameSuitAndImage(m_wasUpperCardNamesAndSuits.back());
        RemoveWasUpperCardNameAndSuit();
        return;
    }

    // Nothing lay under it, so the pile gives a card. Without one the open card stays, as there must be one to play on.
    if (m_deckCards.empty() || !OpenCard(false)) return;
    m_upperCard->GetObject().SetActive(false);
    // The history was empty on this path, so an entry found here came in during OpenCard and must
    // not be uncovered later.
    RemoveWasUpperCardNameAndSuit();
    if (myassert(!m_gameBoard->m_undoInfo.empty(), "the throw left no undo record")) {
        m_gameBoard->m_undoInfo.back().m_needReturnOpenCardInDeck = UpperCardNameAndSuit();
    }
    if (m_deckCards.empty()) m_gameBoard->ShowEndTurnButton();
}

// A null card or one without a locker still gets the hit clip, just no removal. The locker's kind
// is read first, while the locker is still attached.
void Deck::FlyToAttachedLockerOnBoardFinish(Card& flyFromDeckCard, Card* card) {
    const CardLocker* locker = card ? card->m_attachedLocker.Get() : nullptr;
    flyFromDeckCard.SetTrigger(locker && locker->Is(LockerKind::SafeSuit) ? "hit_safe" : "action_chain");
    // A rocket may have been there first.
    if (locker) m_gameBoard->RemoveLockerFromCard(card);
}

// The joker counts as the open card at once, while a separate DeckCard makes the flight and is
// destroyed on arrival.
void Deck::AddJockerToUpperCard(Vec2 fromPos) {
    m_timeFromLastOpenCard = 0;
    DeckCard& joker = MakeDeckCard("joker_joker", 0);
    joker.m_undoCard = true;
    joker.ChangeCardImageToOpened();
    joker.DisablePhisicsForRaycast();
    joker.SetTrigger("stay_opened");
    SetUpperCardName(joker.m_name, joker.m_suit);

    engine::Object& object = joker.GetObject();
    if (App().GetDialog(DialogTypes::TUTORIAL_DIALOG))
        object.SetParent(m_gameBoard->m_dialogsLayer, engine::Keep::World);
    object.SetWorldPosition(fromPos);
    object.SetLocalRotation(kJokerStartAngle);
    object.SetLocalScale(0);

    const Vec2 target = m_upperCard->GetObject().WorldPosition();
    Tween(object).RotateTo(360, kJokerFlightTime).Ease(Ease::InOutSine);
    Tween(object).ScaleTo(1, kJokerGrowTime);
    Tween(object)
        .MoveAlong(CommonFunctions::BuildFlyCurve(fromPos, target, -90, 0.35f, 2), kJokerFlightTime)
        .Ease(Ease::InOutSine)
        .OwnedBy(*this)
        .OnComplete([this, &object] {
            object.Destroy();
            // Another card may have become the open one during the 0.7 s, and its picture must
            // stay.
            if (m_upperCardName != "joker") return;
            ChangeUpperCardNameSuitAndImage("joker", "joker");
            m_upperCard->SetTrigger("land");
            TutorialDialog::TellOpen(&TutorialDialog::JokerWasAdded);
        });
}
