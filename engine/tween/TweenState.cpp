/*
 * Carries one tween or delayed call through its start, its progress and its finish. The stored
 * callbacks may end it, so it is asked again whether it is alive after they run.
 */
#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

void TweenState::End() {
    m_over = true;
    Retire();
}

double TweenState::TimeToFinish() const {
    if (roundTrips < 0) return std::numeric_limits<double>::infinity();
    return TimeToBegin() + duration * (roundTrips == 0 ? 1.0 : 2.0 * roundTrips);
}

void TweenState::Begin() {
    m_begun = true;
    if (onStart) std::exchange(onStart, nullptr)();
    if (makeStep && IsAlive()) m_step = makeStep();
}

void TweenState::ShowProgress() {
    const double legs = duration > 0 ? (elapsed - delay) / duration : 1;
    // Round trips fold the legs into a zigzag: 0.5 legs shows 0.5, 1 shows 1, 1.5 shows 0.5 again
    // and 2 is back at 0.
    Show(static_cast<float>(roundTrips == 0 ? legs : 1 - std::abs(std::fmod(legs, 2) - 1)));
}

void TweenState::Finish() {
    Show(roundTrips == 0 ? 1 : 0);
    if (!IsAlive()) return;
    End();
    if (call) call();
    // IsAlive is already false after End, so the two references are tested directly; `call` may
    // have cost one of them.
    if (onComplete && creator && owner) onComplete();
}

void TweenState::Show(float progress) {
    if (m_step) m_step(ApplyEase(ease, progress));
    if (!onUpdate || !IsAlive()) return;

    // Held aside, because it may put another in its own place.
    auto update = std::exchange(onUpdate, nullptr);
    update();
    if (!onUpdate) onUpdate = std::move(update);
}

}  // namespace engine
