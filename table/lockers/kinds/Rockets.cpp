// The rocket booster: at a tap, three rockets each blow a card off the table.

#include <fmt/format.h>

#include "core/app/Globals.h"
#include "core/ui/RotateByMoveDirection.h"
#include "core/util/Motion.h"
#include "core/util/SceneUtil.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr int kRocketsCount = 3;
constexpr float kFuseTime = 0.8f;
constexpr float kFuseSpread = 0.4f;
constexpr float kFlyTime = 0.9f;
constexpr float kArcHeight = 350;
constexpr float kSmokeTime = 4;

Vec2 RandomPointOnTable() {
    // A third of the size to either side of the centre: a width of 1200 gives x from -400 to 400.
    const Vec2 reach = Vec2(Globals::gGameWidth, Globals::gGameHeight) / 3.0f;
    return {engine::Random().Float(-reach.x, reach.x), engine::Random().Float(-reach.y, reach.y)};
}

void Play(Object& rocket, std::string_view trigger) {
    auto* animator = rocket.Get<engine::Animator>();
    if (myassert(animator, "a rocket without an animator")) animator->SetTrigger(trigger);
}

}  // namespace

void GameBoard::MakeRocketBoostrLockerAction(CardLocker& booster) {
    std::vector<Card*> targets = DrawLockerTargets(kRocketsCount);
    // The draw may yield fewer cards than rockets. The list is then padded with null, so that all
    // three rockets still fly.
    targets.resize(kRocketsCount);
    int number = kRocketsCount;
    for (Card* target : targets) {
        // Numbers run from 3 down to 1 while the real targets come first. With a single target,
        // rocket 3 gets the card, and 2 and 1 fly to random points.
        const std::string path = fmt::format("rocket_{0}_dummy/rocket_in_booster_on_game_board_{0}", number--);
        Object* rocket = booster.GetObject().FindBelow(path);
        if (myassert(rocket, path)) LaunchRocket(*rocket, target);
    }
}

void GameBoard::LaunchRocket(Object& rocket, Card* target) {
    if (target) AimAt(*target);
    // Keeping the world position avoids a visible jump. From here on the rocket's local position
    // is in the cards layer, where the end of its flight is given too.
    rocket.SetParent(m_cardsLayer, engine::Keep::World);
    DrawOverAllCards(rocket);
    Play(rocket, "start");
    rocket.Add<RotateByMoveDirection>();

    const Vec2 end = target ? target->GetObject().LocalPosition() : RandomPointOnTable();
    const auto arc = CommonFunctions::BuildFlyCurveForFixedShift(rocket.LocalPosition(), end, {0, kArcHeight}, 2);
    // Each rocket waits 0.8 to 1.2 seconds and flies for 0.9, so they land at slightly different
    // times, 1.7 to 2.1 seconds after the launch.
    engine::Tween(rocket)
        .MoveLocalAlong(arc, kFlyTime)
        .Ease(engine::Ease::InSine)
        .Delay(kFuseTime + engine::Random().Float(0, kFuseSpread))
        .OwnedBy(m_level)
        .OnComplete([this, &rocket, hit = engine::Ref<Card>(target)] {
            Play(rocket, "explosion");
            engine::After(rocket, kSmokeTime, [&rocket] { rocket.Destroy(); });
            // The reference is tested at landing, not at launch, as the card may be gone by then.
            // A rocket without a card only asks the board to open its upper cards.
            if (hit) {
                BlowCardAway(*hit);
            } else {
                OpenUpperCards(true, false);
            }
        });
}
