// What flies to the deck and to the HUD: prize cards, coins, and the baseball.

#include "core/board/FlyingCoins.h"
#include "core/util/Motion.h"
#include "core/util/Particles.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"

using CommonFunctions::BuildFlyCurve;
using engine::Ease;
using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr float kPacketCardFlyTime = 1;
constexpr float kPacketCardGrowTime = 0.4f;
// Longer than the 1 s flight, so the packet card can land before the win dialog opens.
constexpr float kPacketWinDelay = 1.5f;

constexpr float kGiftFlyTime = 0.7f;
constexpr float kPrizeFlyDelay = 0.3f;
constexpr float kPrizeIconTime = 0.2f;
constexpr float kPrizeTilt = -12;
constexpr float kPrizeWinDelay = 2;
constexpr float kAdCardScale = 0.4f;
constexpr float kAdCardTilt = -20;
constexpr float kAdCardBusyTime = 1;

constexpr float kBallFlyTime = 0.5f;
constexpr float kBallTrailTime = 5;

/// One whole turn, in quarters that overlap and slow down.
void Somersault(Object& card) {
    constexpr float kDelay = 0.125f;
    constexpr float kStep = 0.075f;
    for (const float quarter : {1.0f, 2.0f, 3.0f, 4.0f}) {
        // The quarters run 0.2 to 0.275 s, 0.275 to 0.425, 0.35 to 0.575 and 0.425 to 0.725, so
        // the whole turn is over after 0.725 s.
        Tween(card).RotateTo(90 * quarter, kStep * quarter).Delay(kDelay + kStep * quarter);
    }
}

/// A copy under `parent` that looks just as the original does, and in the same place.
Object& CopyInPlace(const Object& original, Object* parent) {
    // The clone starts under the original's own parent, where its local values mean the same, and
    // only then moves across with its world placement kept.
    Object& copy = original.Clone(original.Parent());
    copy.SetParent(parent, engine::Keep::World);
    return copy;
}

}  // namespace

void GameBoard::ThrowBallAtDeck(const Object& ball) {
    Object& thrown = CopyInPlace(ball, m_hudLayer);
    thrown.SetName("ball_clone");
    thrown.SetActive(true);
    const auto arc = BuildFlyCurve(thrown.WorldPosition(), m_deck->GetObject().WorldPosition(), 90, 0.3f, 2);
    // The HUD outlasts the level, so what flies there always lands and clears itself away; only the effect is dropped.
    Tween(thrown).MoveAlong(arc, kBallFlyTime).Ease(Ease::InOutSine).OnComplete([&thrown] {
        // The ball is shrunk out of sight instead of being destroyed at once, which leaves its
        // particles 5 s to die out.
        thrown.SetLocalScale(0);
        CommonFunctions::StopAllParticleSystems(&thrown, 0, false);
        engine::After(thrown, kBallTrailTime, [&thrown] { thrown.Destroy(); });
    });
    // The deck is hit at the moment the flight ends. This call belongs to the level and checks the
    // flag, so a finished game loses no card.
    engine::After(m_level, kBallFlyTime, [this] {
        if (!m_gameplayFinsihed) m_deck->RemoveUpperCardFromBaseball();
    });
}

void GameBoard::MakeAddCardsLockerAction(Object& smallCard) {
    PlayClickOnRightCardSound();
    // The copy is taken while the small card is still shown, and only then is the original hidden.
    Object& card = CopyInPlace(smallCard, m_hudLayer);
    smallCard.SetActive(false);

    const Vec2 from = card.WorldPosition();
    const Vec2 to = m_deck->GetLockerAddCardFlyCardPosition();
    // The sign of the angle follows the flight direction, so flights to the left and to the right
    // bend in mirrored ways.
    const auto arc = BuildFlyCurve(from, to, to.x > from.x ? 150 : -150, 0.5f, 10);
    Tween(card).MoveAlong(arc, kPacketCardFlyTime).Ease(Ease::OutSine).OnComplete([&card] { card.Destroy(); });
    Tween(card).ScaleTo(1, kPacketCardGrowTime).Ease(Ease::InOutSine);
    Somersault(card);
    SetCreateWinDialogDelay(kPacketWinDelay);
    // The flying copy is only for show; the deck receives its card when the copy lands.
    engine::After(m_level, kPacketCardFlyTime, [this] { m_deck->AddCards(1, false, false, false, true, false); });
}

// Puts the prize into the deck at once and prepares it for a flight to its place there. The slide
// is cancelled so that it does not compete with the flight, and raycasts stay off until
// FlyGiftCardToPile lands the card, so a caller that gets a card must fly it. Null means the deck
// added none.
DeckCard* GameBoard::AddGiftCard(bool joker, bool onTop) {
    const std::vector<DeckCard*> added = m_deck->AddCards(1, false, joker, false, onTop, false);
    if (added.empty()) return nullptr;
    DeckCard* card = added.front();
    card->m_flyFromComboToDeck = true;
    card->m_slide.Cancel();
    card->DisablePhisicsForRaycast();
    return card;
}

Tween GameBoard::FlyGiftCardToPile(DeckCard& card, Vec2 from, float curveAngle, float curveShare) {
    Object& object = card.GetObject();
    // The resting place must be read before the card is moved to the start. Setting the world
    // position and reading back the local one converts the start into the same space.
    const Vec2 place = object.LocalPosition();
    object.SetWorldPosition(from);
    return Tween(object)
        .MoveLocalAlong(BuildFlyCurve(object.LocalPosition(), place, curveAngle, curveShare, 2), kGiftFlyTime)
        .OwnedBy(m_level)
        .OnComplete([this, &card] {
            // Landing undoes what AddGiftCard set up, and clears any rotation left from the
            // flight. The tween is returned so that callers can add their own easing and delay.
            card.GetObject().SetLocalRotation(0);
            card.EnablePhisicsForRaycast();
            card.m_flyFromComboToDeck = false;
            m_deck->UpdateDeckCardPositions(true);
        });
}

void GameBoard::StartFlyAddCardFromComboToHud(Object& prize, bool addJoker, bool scaleBackPrizeIcon) {
    Tween(prize).ScaleTo(0, kPrizeIconTime).Ease(Ease::InOutQuad);
    if (scaleBackPrizeIcon) Tween(prize).ScaleTo(1, kPrizeIconTime).Ease(Ease::InOutQuad).Delay(kPrizeIconTime);
    // The card lands after 0.3 + 0.7 = 1 s, well within these 2 s. The icon's motion and this
    // delay apply even when the deck adds no card.
    SetCreateWinDialogDelay(kPrizeWinDelay);

    DeckCard* card = AddGiftCard(addJoker, false);
    if (!card) return;
    FlyGiftCardToPile(*card, prize.WorldPosition(), -90, 0.2f).Ease(Ease::InSine).Delay(kPrizeFlyDelay);
    Object& object = card->GetObject();
    object.SetLocalScale(0);
    object.SetLocalRotation(kPrizeTilt);
    Tween(object).ScaleTo(1, kGiftFlyTime).Ease(Ease::InOutQuad);
    Somersault(object);
}

void GameBoard::StartFlyAddCardFromAdToHud(Object& cardIcon) {
    // The mouse is ignored for 1 s, which outlasts the 0.7 s flight.
    SetIgnoreMouseInputTime(kAdCardBusyTime);
    DeckCard* card = AddGiftCard(false, true);
    if (!card) return;
    Object& object = card->GetObject();
    object.SetLocalScale(kAdCardScale);
    object.SetLocalRotation(kAdCardTilt);
    Tween(object).ScaleTo(1, kGiftFlyTime).Ease(Ease::InOutSine);
    // From the tilt of -20 this turns through 340 degrees, and the landing then sets the rotation
    // to 0.
    Tween(object).RotateTo(-360, kGiftFlyTime).Ease(Ease::InOutSine);
    FlyGiftCardToPile(*card, cardIcon.WorldPosition(), 90, 0.35f).Ease(Ease::InOutSine);
}

void GameBoard::StartFlyCoinsToHud(Object& coinObj, int coinsCount, bool changeParent, std::string_view placement) {
    // Without changeParent a null parent is passed on.
    FlyingCoins::FlyCopy(coinObj, changeParent ? m_hudLayer.Get() : nullptr, m_buttonCoins->WorldPosition(), coinsCount,
                         placement);
}
