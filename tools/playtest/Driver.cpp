/*
 * Runs the game frame by frame on a device whose clock the driver moves itself. Taps, drags, keys
 * and waits all come down to Frame, which steps the clock, hands the queued input to the engine
 * and then looks for a changed save. The device outlives each Run, so a restart ends the game and
 * begins a new one over the same store. Along the way the driver gathers log lines, errors and
 * frame times for its callers to take.
 */
#include "tools/playtest/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "online/ads/HouseAds.h"
#include "platform/Storage.h"
#include "platform/shared/LoggedServices.h"
#include "tools/playtest/Sight.h"

namespace playtest {
namespace {

using EventType = platform::InputEvent::Type;

constexpr double kTapHoldSeconds = 0.05;
constexpr std::size_t kMaxLogLines = 4000;
constexpr std::string_view kSaveKey = "save_xml";

/// One line, which can be told apart from any other: backslashes and line breaks are escaped.
std::string JournalLine(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    for (const char letter : text) {
        if (letter == '\\') {
            line += "\\\\";
        } else if (letter == '\n') {
            line += "\\n";
        } else {
            line += letter;
        }
    }
    return line += '\n';
}

}  // namespace

/// All that ends when the program does.
struct Driver::Run {
    // Services given in the options are used in place of the three held here.
    Run(platform::Platform& device, const Options& options)
        : game(device, options.services.value_or(OutsideServices{ads, analytics, attribution}), options.settings) {}

    HouseAds ads;
    platform::LoggedAnalytics analytics;
    platform::LoggedAttribution attribution;
    // Declared last, so that it is built after the services it is handed and destroyed before
    // them.
    Game game;
};

Driver::Driver(Options options)
    : m_options(std::move(options)),
      m_previousSink(engine::SetLogSink([this](auto level, auto line) { RecordLog(level, line); })),
      m_device(m_options.device) {
    if (m_options.journal.empty()) return;
    // Appends, so the lines of earlier runs stay. The save found at the start is written first, as
    // the state from which this run sets out.
    m_journal.open(m_options.journal, std::ios::app);
    if (!m_journal) throw Failure("cannot write " + m_options.journal.string());
    m_journaledSave = m_device.GetStore().Get(kSaveKey);
    m_journal << JournalLine(m_journaledSave) << std::flush;
}

Driver::~Driver() {
    // The game ends first, while its log lines are still recorded; the journal then catches a save
    // made on the way out.
    m_run.reset();
    JournalSave();
    // The installed sink points to this driver, so the former one must be back before the driver
    // is gone.
    engine::SetLogSink(std::move(m_previousSink));
}

void Driver::Start() {
    m_run = std::make_unique<Run>(m_device, m_options);
}

// Needs a running game, which the first Frame starts.
engine::Engine& Driver::GetEngine() {
    return m_run->game.GetEngine();
}

void Driver::RecordLog(engine::LogLevel level, std::string_view line) {
    // Drops the older half in one go, 2000 lines, so that a full log does not shift its whole
    // content for each new line. Errors are also kept in a list of their own, which this does not
    // shorten.
    if (m_logLines.size() == kMaxLogLines) m_logLines.erase(m_logLines.begin(), m_logLines.begin() + kMaxLogLines / 2);
    m_logLines.emplace_back(line);
    if (level == engine::LogLevel::Error) m_errors.emplace_back(line);
    if (m_options.echoLog) m_previousSink(level, line);
}

void Driver::Frame() {
    if (!m_run) Start();
    // The game is told the same step each frame, however long the frame really took, so a slow
    // machine does not change its pace.
    const double seconds = 1.0 / m_options.framesPerSecond;
    m_device.AdvanceClock(seconds);
    m_seconds += seconds;

    if (m_options.drawEveryFrame) {
        // Compared after the frame to tell whether it loaded anything.
        const int filesRead = engine::Resources().FilesRead();
        const auto start = std::chrono::steady_clock::now();
        GetEngine().RunFrame(static_cast<float>(seconds), m_events);
        const float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
        RecordFrame(ms);
        m_maxDrawCalls = std::max(m_maxDrawCalls, static_cast<int>(GetEngine().LastDrawList().batches.size()));
        m_maxTextureBytes = std::max(m_maxTextureBytes, m_device.GetGraphics().TextureBytes());
        // A frame that read files still counts in the mean and the maximum, but not as a slow one.
        if (engine::Resources().FilesRead() == filesRead) {
            m_slowFrames += ms > FrameStats::kSlowMs;
            m_maxMsWithoutLoading = std::max(m_maxMsWithoutLoading, static_cast<double>(ms));
        }
    } else {
        // Without drawing no times are recorded, and the frame statistics stay empty.
        GetEngine().Simulate(static_cast<float>(seconds), m_events);
    }
    // Cleared after the frame, so that each event reaches the game once.
    m_events.clear();
    JournalSave();
}

void Driver::JournalSave() {
    if (!m_journal.is_open()) return;
    const std::string saved = m_device.GetStore().Get(kSaveKey);
    // Runs after each frame, so an unchanged save must not add a line.
    if (saved == m_journaledSave) return;
    m_journaledSave = saved;
    // Flushed, the line is the system's, and outlives a kill of the program.
    m_journal << JournalLine(saved) << std::flush;
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.05 seconds at 60 frames a second are 3 frames, and less than half
    // a frame is none.
    for (auto frames = std::llround(seconds * m_options.framesPerSecond); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition may look into the game, so one must be running before it is first asked.
    if (!m_run) Frame();
    // Asked before any time passes and again after each frame, ahead of the deadline: a condition
    // that comes true in the last frame still counts. The time is the driver's own, not the wall
    // clock's.
    for (const double deadline = m_seconds + timeoutSeconds; !condition(); Frame()) {
        if (m_seconds >= deadline) return false;
    }
    return true;
}

// Runs a frame at once, so two events sent one after the other never share a frame.
void Driver::Send(platform::InputEvent event) {
    m_events.push_back(std::move(event));
    Frame();
}

void Driver::SendPointer(EventType type, engine::Vec2 point) {
    const engine::Vec2 pixel = engine::WorldToScreen(point);
    Send({.type = type, .x = pixel.x, .y = pixel.y});
}

// Press and release fall in separate frames with the hold between them: at 60 frames a second that
// is 1 + 3 + 1 frames.
void Driver::Tap(engine::Vec2 point) {
    SendPointer(EventType::PointerDown, point);
    Wait(kTapHoldSeconds);
    SendPointer(EventType::PointerUp, point);
}

void Driver::Tap(const engine::Object& object) {
    Tap(object.WorldRect().Center());
}

void Driver::Tap(std::string_view pathEnding) {
    const engine::Object* object = FindVisible(pathEnding);
    if (!object) throw Failure(fmt::format("nothing named {} is visible", pathEnding));
    Tap(*object);
}

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    // At least one move, so that even a drag of no length in time reaches its end. Half a second
    // at 60 frames a second makes 30 moves, the last exactly at the target.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * m_options.framesPerSecond)));
    SendPointer(EventType::PointerDown, from);
    for (int step = 1; step <= steps; ++step) {
        SendPointer(EventType::PointerMove, engine::Lerp(from, to, static_cast<float>(step) / steps));
    }
    SendPointer(EventType::PointerUp, to);
}

void Driver::Type(std::string text) {
    Send({.type = EventType::Text, .text = std::move(text)});
}

void Driver::PressKey(platform::Key key) {
    Send({.type = EventType::KeyDown, .key = key});
}

// The clock jumps while the game is out of focus and no frame runs, so the game meets the whole
// absence at once when it returns.
void Driver::Away(double seconds) {
    Send({.type = EventType::FocusLost});
    m_device.AdvanceClock(seconds);
    Send({.type = EventType::FocusGained});
}

// The old game is gone before the clock moves, and the new one starts inside Frame with the time
// already passed. The journal is brought up to date between the two, in case the game saved as it
// ended.
void Driver::Restart(double seconds) {
    m_run.reset();
    JournalSave();
    m_device.AdvanceClock(seconds);
    Frame();
}

void Driver::Shot(const std::filesystem::path& file) {
    // Builds a draw list of its own, so it also works when frames are not drawn.
    if (!m_device.SaveScreenshot(GetEngine().BuildDrawList(), file)) throw Failure("cannot write " + file.string());
}

engine::Vec2 Driver::ToPixel(engine::Vec2 point) const {
    // Window and screen may differ in size, and one factor serves both axes. With a window 960
    // wide and a screen of 1920, the screen point 800, 600 becomes pixel 400, 300. FromPixel
    // undoes this.
    return engine::WorldToScreen(point) * (m_options.device.window.width / engine::ScreenSize().x);
}

engine::Vec2 Driver::FromPixel(engine::Vec2 pixel) const {
    return engine::ScreenToWorld(pixel * (engine::ScreenSize().x / m_options.device.window.width));
}

void Driver::RecordFrame(double ms) {
    // Longer frames share the last step; the longest is kept apart.
    const auto step = static_cast<std::size_t>(std::min(ms, kHistogramTopMs) / kHistogramStepMs);
    // Grows as far as the longest frame so far needs; the cap above keeps one very long frame from
    // making it huge.
    if (step >= m_frameHistogram.size()) m_frameHistogram.resize(step + 1);
    ++m_frameHistogram[step];
    ++m_frames;
    m_totalMs += ms;
    m_maxMs = std::max(m_maxMs, ms);
}

FrameStats Driver::TakeStats() {
    // Each figure is swapped for an empty one as it is read, so the next call starts afresh.
    const std::vector<int> histogram = std::exchange(m_frameHistogram, {});
    const int frames = std::exchange(m_frames, 0);
    const double totalMs = std::exchange(m_totalMs, 0);
    const double maxMs = std::exchange(m_maxMs, 0);
    FrameStats stats{.frames = frames,
                     .meanMs = frames ? totalMs / frames : 0,
                     .maxMs = maxMs,
                     .maxDrawCalls = std::exchange(m_maxDrawCalls, 0),
                     .slowFrames = std::exchange(m_slowFrames, 0),
                     .maxMsWithoutLoading = std::exchange(m_maxMsWithoutLoading, 0),
                     .maxTextureBytes = std::exchange(m_maxTextureBytes, 0)};
    // The upper edge of the step that holds the frame below which 99 in 100 lie.
    for (int below = 0, step = 0; step < std::ssize(histogram); ++step) {
        below += histogram[step];
        // With 200 frames the limit is 199 * 99 / 100 = 197, so the step that holds the 198th
        // fastest frame is chosen. Without frames the histogram is empty and the loop does not
        // run.
        if (below > (frames - 1) * 99 / 100) {
            // The edge of the step can lie above the longest frame, hence the smaller of the two.
            stats.p99Ms = std::min(maxMs, (step + 1) * kHistogramStepMs);
            break;
        }
    }
    return stats;
}

// Hands the errors over and forgets them, so each is reported once.
std::vector<std::string> Driver::TakeErrors() {
    return std::exchange(m_errors, {});
}

}  // namespace playtest
