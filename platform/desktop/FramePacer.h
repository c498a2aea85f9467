#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {

/// Spaces frames evenly, whether or not the display makes them wait, and measures them.
class FramePacer {
public:
    /// Zero or less asks for the usual rate.
    void SetRate(int framesPerSecond) { m_rate = framesPerSecond > 0 ? framesPerSecond : kUsualRate; }

    /// Sleeps until a frame is due and returns the seconds since the last one.
    float WaitForFrame() {
        // A late frame is not made up for by hurrying the next ones.
        m_due = std::max(m_due + Clock::duration(std::chrono::seconds(1)) / m_rate, Clock::now());
        std::this_thread::sleep_until(m_due);
        const auto now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count();
    }

    /// Forgets the time since the last frame.
    void Restart() { m_due = m_lastFrame = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kUsualRate = 60;

    int m_rate = kUsualRate;
    Clock::time_point m_due = Clock::now();
    Clock::time_point m_lastFrame = m_due;
};

}  // namespace platform
