// Once uncovered, the paint can splashes two cards. A blot comes off with a deck card of its colour.

#include <algorithm>

#include "core/util/Motion.h"
#include "core/util/SceneUtil.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr int kDropsCount = 2;
constexpr float kTipDelay = 0.5f;
constexpr float kSplashDelay = kTipDelay + 0.45f;
constexpr float kCardFadeTime = 0.6f;
constexpr float kDropLifeTime = 4;
/// How far, and which way, a drop flies as it is drawn.
constexpr float kDropReach = 600;
constexpr float kDropSlope = 4;

// Whatever is not black counts as red here, so the answer is one of the two names.
std::string OtherColor(std::string_view color) {
    return color == "black" ? "red" : "black";
}

}  // namespace

void CardLocker::InitPaintCan() {
    // The colour is kept as a name, because the blots and the drops are later given the same one.
    m_lockerSpecialParam = engine::Random().Int(0, 100) > 50 ? "black" : "red";
    ShowChild("root/" + OtherColor(m_lockerSpecialParam), false);
}

void CardLocker::SpillPaintCan() {
    Later(kTipDelay, [this] { SetTrigger("action"); });
    // The splash comes 0.95 seconds after the start, which is 0.45 after the can begins to tip. It
    // does not depend on an attached card, unlike the fade and the dismissal below.
    Later(kSplashDelay, [this] { m_gameBoard->MakePaintCanAction(*this); });
    if (!m_attachedCard) return;
    m_attachedCard->StartCardAlphaHide(kCardFadeTime, kTipDelay);
    m_gameBoard->DismissCardAfter(*m_attachedCard, m_traits->dropAfter);
}

void GameBoard::MakePaintCanAction(CardLocker& paintCan) {
    // The point under the red picture serves cans of both colours.
    const Object* dropPoint = paintCan.GetObject().Find("root/red/can_main/can/drop_point");
    if (!myassert(dropPoint, "the paint can has no drop point")) return;
    // Card positions are local to the cards layer, so the start is brought into the same space
    // before the two are subtracted.
    const Vec2 from = m_cardsLayer->ToLocal(dropPoint->WorldPosition());
    const std::vector<Card*> targets = DrawLockerTargets(kDropsCount);
    for (Card* target : targets) {
        CreateLockerAndAttachToCard(*target, "blot", 1).SetBlotLockerColor(paintCan.m_lockerSpecialParam);
        SplashPaint(from, *target, paintCan.m_lockerSpecialParam);
    }
    if (!targets.empty()) CreateBlotTutorialIfNeed();
}

void GameBoard::SplashPaint(Vec2 from, Card& target, std::string_view color) {
    Object& drop = engine::Instantiate("prefabs/card_lockers/paint_drop", m_cardsLayer);
    if (Object* other = drop.Find("root/" + OtherColor(color))) other->SetActive(false);
    if (auto* animator = drop.Get<engine::Animator>()) animator->SetTrigger("action");

    // For a way of (300, 400) the length is 500, so the drop is stretched to 500 / 600, about 0.83
    // of its drawn reach. Its side is 1, and it is turned from the drawn direction (1, 4) to the
    // way. A target to the left mirrors both the picture and that direction, so the angle still
    // fits.
    const Vec2 way = target.GetObject().LocalPosition() - from;
    const float side = way.x < 0 ? -1 : 1;
    drop.SetLocalPosition(from);
    drop.SetLocalScale({side, glm::length(way) / kDropReach});
    drop.SetLocalRotation(CommonFunctions::AngleBetween({side, kDropSlope}, way));
    DrawOverAllCards(drop);
    engine::After(drop, kDropLifeTime, [&drop] { drop.Destroy(); });
}

void CardLocker::SetBlotLockerColor(std::string_view color) {
    m_lockerTask = color;
    if (m_attachedCard) m_attachedCard->m_wasAttachedLockerTask = m_lockerTask;
    ShowChild("root/mask/" + OtherColor(m_lockerTask), false);
    ShowChild("root_particles/" + OtherColor(m_lockerTask), false);

    // Every other blot is mirrored, so that two from one can do not look stamped.
    const std::vector<CardLocker*> blots = m_gameBoard->GetAllCardLockersWitName(m_name);
    // Blots at index 0, 2 and so on are mirrored, those at 1, 3 and so on are not.
    const bool mirrored = (std::ranges::find(blots, this) - blots.begin()) % 2 == 0;
    if (Object* root = Child("root"); root && mirrored) root->SetLocalScale({-1, root->LocalScale().y});
}
