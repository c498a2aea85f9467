#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Game.h"
#include "engine/base/Log.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine {
class Object;
}

namespace playtest {

/// A command that could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    platform::HeadlessOptions device;
    int framesPerSecond = 60;
    /// Off, draw lists are only built for screenshots, which makes long runs faster and the frame figures void.
    bool drawEveryFrame = true;
    bool echoLog = true;
    BuildSettings settings = {};
    /// Absent, the game gets those of the desktop: house ads, and reports that only go to the log.
    std::optional<OutsideServices> services = {};
    /// When set, the saved profile is appended to this file, one a line: first what the store held at the start,
    /// then each new one as soon as the frame that wrote it is over. A run killed at any moment can so be held
    /// against what it had written.
    std::filesystem::path journal = {};
};

struct FrameStats {
    /// A frame that reads no file and still takes longer than this is a stall that a player sees.
    static constexpr double kSlowMs = 10;

    int frames = 0;
    double meanMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    int maxDrawCalls = 0;
    /// Frames over `kSlowMs` that loaded nothing, and the longest of the frames that loaded nothing.
    int slowFrames = 0;
    double maxMsWithoutLoading = 0;
    std::size_t maxTextureBytes = 0;
};

/// Runs the real game without a window, on a virtual clock, and acts on it only as a player can. Points are in world
/// coordinates.
class Driver {
public:
    /// The game starts with the first frame, so that the device can be prepared before.
    explicit Driver(Options options);
    ~Driver();

    void Frame();
    void Wait(double seconds);
    /// False when the condition did not come true in time.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    void Tap(engine::Vec2 point);
    void Tap(const engine::Object& object);
    /// Taps the visible object whose path ends that way, and fails when there is none.
    void Tap(std::string_view pathEnding);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void Type(std::string text);
    void PressKey(platform::Key key);
    /// Loses focus, and regains it that much later.
    void Away(double seconds);
    /// Sends one event, with a frame of its own.
    void Send(platform::InputEvent event);
    /// Quits, and starts again that much later.
    void Restart(double seconds);

    void Shot(const std::filesystem::path& file);
    /// The figures of the frames since the last call.
    FrameStats TakeStats();
    /// The most texture memory held at the end of a frame since the last call.
    std::size_t TakeMaxTextureBytes() { return std::exchange(m_maxTextureBytes, 0); }
    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();
    /// The latest lines of the log, of any level.
    const std::vector<std::string>& LogLines() const { return m_logLines; }

    /// Between the world and the pixels of a screenshot, counted from the top left.
    engine::Vec2 ToPixel(engine::Vec2 point) const;
    engine::Vec2 FromPixel(engine::Vec2 pixel) const;

    platform::HeadlessPlatform& Device() { return m_device; }
    /// For the next start of the game.
    BuildSettings& Settings() { return m_options.settings; }
    std::uint64_t Seed() const { return m_options.device.seed; }
    /// Game time played so far.
    double Seconds() const { return m_seconds; }

private:
    struct Run;

    void Start();
    engine::Engine& GetEngine();
    void SendPointer(platform::InputEvent::Type type, engine::Vec2 point);
    void RecordFrame(double ms);
    void RecordLog(engine::LogLevel level, std::string_view line);
    void JournalSave();

    Options m_options;
    engine::LogSink m_previousSink;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_errors;
    platform::HeadlessPlatform m_device;
    std::unique_ptr<Run> m_run;
    std::vector<platform::InputEvent> m_events;
    std::ofstream m_journal;
    std::string m_journaledSave;
    /// The frames' times in steps of `kHistogramStepMs`, so that a run of any length takes the same memory.
    static constexpr double kHistogramStepMs = 0.005;
    static constexpr double kHistogramTopMs = 100;
    std::vector<int> m_frameHistogram;
    int m_frames = 0;
    double m_totalMs = 0;
    double m_maxMs = 0;
    int m_maxDrawCalls = 0;
    int m_slowFrames = 0;
    double m_maxMsWithoutLoading = 0;
    std::size_t m_maxTextureBytes = 0;
    double m_seconds = 0;
};

}  // namespace playtest
