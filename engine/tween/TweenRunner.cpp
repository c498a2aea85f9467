#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <span>

#include "engine/tween/Timing.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

/// The moment within a frame at which a tween begins or finishes.
struct Milestone {
    double time;
    TweenState* tween;
    void (TweenState::*reach)();
};

/// Earliest first, and at the same moment the older tween first.
std::vector<Milestone> DueMilestones(std::span<const std::unique_ptr<TweenState>> tweens, float seconds) {
    std::vector<Milestone> due;
    for (const auto& tween : tweens) {
        const auto add = [&](double time, void (TweenState::*reach)()) {
            if (time <= seconds + kDueSlack) due.push_back({time, tween.get(), reach});
        };
        if (!tween->HasBegun()) add(tween->TimeToBegin(), &TweenState::Begin);
        add(tween->TimeToFinish(), &TweenState::Finish);
    }
    std::ranges::stable_sort(due, {}, &Milestone::time);
    return due;
}

}  // namespace

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() {
    for (const auto& tween : m_tweens) tween->End();
    DropDead();
}

void TweenRunner::Advance(float seconds) {
    // What the callbacks add lies beyond this count and waits for the next frame.
    const std::size_t count = m_tweens.size();

    for (const Milestone& milestone : DueMilestones(m_tweens, seconds)) {
        if (milestone.tween->IsAlive()) (milestone.tween->*milestone.reach)();
    }
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        tween.elapsed += seconds;
        if (tween.HasBegun() && tween.IsAlive()) tween.ShowProgress();
    }
    DropDead();
}

int TweenRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(m_tweens, &TweenState::IsAlive));
}

TweenState& TweenRunner::Add() {
    return *m_tweens.emplace_back(std::make_unique<TweenState>());
}

void TweenRunner::CancelAll(const Object& target) {
    for (const auto& tween : m_tweens) {
        if (tween->target.Get() == &target) tween->End();
    }
}

bool TweenRunner::HasAny(const Object& target) const {
    return std::ranges::any_of(m_tweens,
                               [&](const auto& tween) { return tween->target.Get() == &target && tween->IsAlive(); });
}

void TweenRunner::DropDead() {
    // They are freed only once the list is whole again: what a callback has captured may reach for it as it goes.
    std::vector<std::unique_ptr<TweenState>> dead;
    for (auto& tween : m_tweens) {
        if (!tween->IsAlive()) dead.push_back(std::move(tween));
    }
    if (!dead.empty()) std::erase(m_tweens, nullptr);
}

}  // namespace engine
