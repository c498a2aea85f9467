// A stungun's health is the number of batteries that it still needs. Fully charged, it shoots two cards off the table.

#include <algorithm>

#include "core/ui/SetObjDirection.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

using engine::Object;

namespace {

constexpr int kLampsCount = 3;
constexpr int kBlinksCount = 3;
constexpr float kBlinkPeriod = 0.3f;
constexpr float kLampsDelay = 0.6f;
constexpr float kFireDelay = 1;
constexpr float kCardLifeTime = 10;

constexpr int kShotsCount = 2;
constexpr float kBeamLength = 407;
constexpr float kBeamTime = 0.6f;

int ChargesNeeded(const Card* stungun) {
    return stungun->m_attachedLocker->m_health;
}

void Blink(Object& lamp) {
    for (int blink = 1; blink <= kBlinksCount; ++blink) {
        const float time = static_cast<float>(blink) * kBlinkPeriod;
        // The lamp goes out at 0.3, 0.6 and 0.9 seconds and comes back 0.15 later each time, so it
        // ends lit at 1.05.
        engine::After(lamp, time, [&lamp] { lamp.SetActive(false); });
        engine::After(lamp, time + kBlinkPeriod / 2, [&lamp] { lamp.SetActive(true); });
    }
}

}  // namespace

bool GameBoard::CheckClickOnStungunBatteryCard(Card& clicked) {
    if (!IsLockerCardReady(clicked)) return false;
    const bool isStungun = clicked.m_name == "stungun";
    std::vector<Card*> stunguns = isStungun ? std::vector{&clicked} : GetReadyLockerCards("stungun");
    const std::vector<Card*> batteries = isStungun ? GetReadyLockerCards("stungunbattery") : std::vector{&clicked};
    // A gun at 0 already has its last battery on the way and must not take another.
    std::erase_if(stunguns, [](const Card* stungun) { return ChargesNeeded(stungun) <= 0; });
    if (stunguns.empty() || batteries.empty()) return false;

    // The gun that needs the fewest batteries comes first. The charge is counted at the tap, not
    // at the landing: from health 2, one battery leaves 1 and only charges, and the next leaves 0
    // and fires, even if the first is still flying.
    Card& stungun = *std::ranges::min(stunguns, {}, ChargesNeeded);
    // Several batteries may be in the air at once, and only the last of them sets the gun off.
    const bool lastCharge = --stungun.m_attachedLocker->m_health == 0;
    if (lastCharge) DoomCard(stungun);
    SendLockerTo(*batteries.front(), stungun, lastCharge ? &GameBoard::ChargeAndFire : &GameBoard::ChargeStungun);
    return true;
}

void GameBoard::ChargeStungun(Card& battery, Card& stungun) {
    stungun.m_attachedLocker->SetTrigger("change_up");
    battery.m_attachedLocker->StartLockerDeleteEffect();
    DestroyCardAfter(battery, kCardLifeTime);
    // The lamps are set from the health at that moment, which may already include batteries still
    // in the air.
    AfterWithCard(stungun, kLampsDelay, [](Card& card) { card.m_attachedLocker->SetStungunVisualHealth(true); });
}

void GameBoard::ChargeAndFire(Card& battery, Card& stungun) {
    ChargeStungun(battery, stungun);
    // The shot comes 1 second after the landing, so that the lamps, due at 0.6, change first.
    AfterWithCard(stungun, kFireDelay, [this](Card& card) {
        card.m_attachedLocker->StartLockerDeleteEffect();
        DestroyCardAfter(card, kCardLifeTime);
        FadeCardAway(card);
    });
}

void CardLocker::SetStungunVisualHealth(bool smooth) {
    if (!myassert(Is(LockerKind::Stungun), "only a stungun has lamps")) return;
    for (int number = 1; number <= kLampsCount; ++number) {
        Object* lamp = Child("root/stungun_pivot/lamp_" + std::to_string(number));
        if (!lamp) continue;
        // A health of 1 gives 3 - 1 = 2, so lamps 1 and 2 are lit and 3 is dark.
        const bool lit = kLampsCount - m_health >= number;
        // Only a lamp that is about to light up blinks, so this has to look at it before its state
        // is set.
        if (smooth && lit && !lamp->IsActive()) Blink(*lamp);
        lamp->SetActive(lit);
    }
}

void GameBoard::MakeStungunAction(CardLocker& stungun) {
    Object* lightPoint = stungun.GetObject().Find("root/stungun_pivot/light_point");
    if (!myassert(lightPoint, "the stungun has no light point")) return;
    // There may be fewer than two targets, and then fewer beams. Each card stays in place for 0.6
    // seconds while its beam shows, and is blown away after that.
    for (Card* target : DrawLockerTargets(kShotsCount)) {
        AimAt(*target);
        ShootBeam(stungun, *lightPoint, *target);
        AfterWithCard(*target, kBeamTime, [this](Card& hit) {
            hit.MakeOverAllCardsAndLockers();
            hit.SetSiblingAsSortingOrder();
            BlowCardAway(hit);
        });
    }
}

void GameBoard::ShootBeam(const CardLocker& stungun, Object& lightPoint, Card& target) {
    const float distance = glm::distance(stungun.GetObject().LocalPosition(), target.GetObject().LocalPosition());
    Object& beam = engine::Instantiate("prefabs/card_lockers/stungun_light", &lightPoint);
    beam.SetLocalPosition({0, 0});
    // The beam is stretched along its length only: a distance of 814 doubles it. It is not shrunk
    // below its drawn length, so a nearer card is overshot.
    beam.SetLocalScale({1, std::max(1.0f, distance / kBeamLength)});
    if (auto* animator = beam.Get<engine::Animator>()) animator->SetTrigger("show");
    auto& aim = beam.GetOrAdd<SetObjDirection>();
    aim.m_target = target.GetObject();
    // Turning the beam right away keeps it from showing in its unturned direction until the
    // component's next update.
    aim.Update();
}
