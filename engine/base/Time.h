#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

/// Frame time, in seconds.
class FrameClock : public Service<FrameClock> {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer hitch does not make the scene leap ahead.
    static constexpr float kMaxDelta = 1.0f / 3;

    float Delta() const { return m_delta; }
    /// The real length of the frame, neither scaled nor capped.
    float UnscaledDelta() const { return m_unscaledDelta; }
    /// Scaled time since the start.
    double Now() const { return m_now; }
    std::int64_t FrameCount() const { return m_frameCount; }

    float Scale() const { return m_scale; }
    /// Holds from the next frame on.
    void SetScale(float scale) { m_scale = scale; }

    void BeginFrame(float seconds) {
        m_unscaledDelta = seconds;
        m_delta = std::min(seconds, kMaxDelta) * m_scale;
        m_now += m_delta;
        ++m_frameCount;
    }

private:
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_scale = 1;
    double m_now = 0;
    std::int64_t m_frameCount = 0;
};

inline FrameClock& Time() {
    return FrameClock::Current();
}

}  // namespace engine
