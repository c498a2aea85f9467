#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

/// Sends a glint across a dialog's buttons, one after another: a second after it opens, and then now and again.
class ShineTimer {
public:
    /// Each object has a `MoveBlinkObj`, or an animator with the trigger "blink".
    void Update(const std::vector<engine::Ref<engine::Object>>& objects);

private:
    static constexpr float m_timeBetweenBlinks = 8;

    float m_timeFromBlink = m_timeBetweenBlinks - 1;
};
