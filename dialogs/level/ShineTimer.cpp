/*
 * Adds up frame time and, at the threshold, starts a round of delayed blinks. The owner has to
 * call `Update` every frame, as nothing is counted between calls.
 */
#include "dialogs/level/ShineTimer.h"

#include "core/ui/MoveBlinkObj.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr float kFirstDelay = 0.1f;
constexpr float kStep = 0.3f;

void Blink(engine::Object& object) {
    // A `MoveBlinkObj` wins over an animator when an object has both.
    if (auto* shine = object.Get<MoveBlinkObj>()) return shine->StartBlink();
    auto* animator = object.Get<engine::Animator>();
    if (myassert(animator, "nothing to blink with")) animator->SetTrigger("blink");
}

}  // namespace

void ShineTimer::Update(const std::vector<engine::Ref<engine::Object>>& objects) {
    m_timeFromBlink += engine::Time().Delta();
    if (m_timeFromBlink < m_timeBetweenBlinks) return;
    m_timeFromBlink = 0;

    float delay = kFirstDelay;
    for (engine::Object* object : objects) {
        if (object) engine::After(*object, delay, [object] { Blink(*object); });
        // Grows for null entries too, so the third object blinks at 0.7 s whether or not the
        // second exists.
        delay += kStep;
    }
}
