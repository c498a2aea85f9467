#include <queue>
#include <utility>

#include "engine/animation/Animator.h"

namespace engine {
namespace {

/// An animator's next milestone within a pass.
struct Due {
    double timeLeft;
    std::size_t animator;

    /// The greatest is the earliest, and at the same moment the first of the list.
    bool operator<(const Due& other) const {
        return timeLeft != other.timeLeft ? timeLeft < other.timeLeft : animator > other.animator;
    }
};

}  // namespace

void AnimatorRunner::Advance(float seconds) {
    RunTogether(std::vector(m_awake), seconds);  // A copy, since events wake others.

    for (const Ref<Animator>& animator : m_awake) {
        if (animator) animator->m_awake = animator->HasWork();
    }
    std::erase_if(m_awake, [](const Ref<Animator>& animator) { return !animator || !animator->m_awake; });
}

void AnimatorRunner::PoseNewcomers() {
    // By index, since a first pose may show further animators.
    for (std::size_t i = 0; i < m_awake.size(); ++i) {
        Animator* animator = m_awake[i];
        if (animator && !animator->m_started && animator->IsRunning()) animator->Advance(0);
    }
}

void AnimatorRunner::RunTogether(std::span<const Ref<Animator>> animators, float seconds) {
    std::priority_queue<Due> queue;
    const auto enqueue = [&](std::size_t index) {
        if (!animators[index]) return;
        if (const std::optional<double> left = animators[index]->TimeLeftAtMilestone()) queue.push({*left, index});
    };

    for (std::size_t index = 0; index < animators.size(); ++index) {
        if (animators[index]) animators[index]->BeginPass(seconds);
        enqueue(index);
    }
    while (!queue.empty()) {
        const std::size_t index = queue.top().animator;
        queue.pop();
        if (animators[index]) animators[index]->RunToMilestone();
        enqueue(index);
    }
    for (const Ref<Animator>& animator : animators) {
        if (animator) animator->EndPass();
    }
}

void AnimatorRunner::Wake(Animator& animator) {
    if (!std::exchange(animator.m_awake, true)) m_awake.emplace_back(animator);
}

}  // namespace engine
