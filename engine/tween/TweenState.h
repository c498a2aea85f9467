#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

/// One tween or delayed call: what its handle has set, and how far it has come. Only the runner keeps one.
struct TweenState final : Tracked {
    /// Shows the share of the way that has been gone.
    using Step = std::function<void(float share)>;

    bool IsAlive() const { return !m_over && creator && owner; }
    /// Makes every handle stale. The runner frees it later, since one of its callbacks may be running.
    void End();

    bool HasBegun() const { return m_begun; }
    /// Counted from the start of the frame to come.
    double TimeToBegin() const { return delay - elapsed; }
    double TimeToFinish() const;

    void Begin();
    void ShowProgress();
    void Finish();

    Ref<Object> target;
    /// The target, or what stands in for a missing one.
    Ref<const Tracked> creator;
    Ref<const Tracked> owner;

    float delay = 0;
    float duration = 0;
    /// 0 for one way only, negative for ever.
    int roundTrips = 0;
    Ease ease = Ease::Linear;
    double elapsed = 0;

    /// Reads the start value, when the delay is over.
    std::function<Step()> makeStep;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> call;
    std::function<void()> onComplete;

private:
    void Show(float progress);

    Step m_step;
    bool m_begun = false;
    bool m_over = false;
};

}  // namespace engine
