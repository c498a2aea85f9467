/*
 * Plays the whole story once with a bot and reports what it cost. The bot wins one level at a
 * time; after each, the peak of texture memory is compared with the highest so far, and at every
 * fiftieth level the object count and the resident memory are sampled on the map. The spreads at
 * the end compare those samples, while the frame figures cover the whole run after its first
 * frame.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/scene/Scene.h"
#include "tests/support/Paths.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/StorySight.h"
#include "tools/playtest/bot/Bot.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int kLastLevel = 400;
/// From here on the game should hold what it holds: no more objects and no more memory with every level.
constexpr int kFlatFrom = 50;
constexpr int kSampleEvery = 50;

// The first two numbers in statm are total and resident pages, so both are read to reach the
// second. With pages of 4096 bytes, 25600 resident pages give 100 MB.
double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// A new player, by taps alone, through every written scene and on to the last level, with every frame drawn.
void PlayThroughTheStory(benchmark::State& state) {
    playtest::Driver driver{{.device = {.resources = BakedResources()}, .echoLog = false}};
    playtest::FrameStats stats;
    int minObjects = 0;
    int maxObjects = 0;
    double minResident = 0;
    double maxResident = 0;
    std::size_t maxTextureBytes = 0;
    int maxTextureLevel = 0;
    for (auto _ : state) {
        driver.Frame();
        // The result is dropped on purpose, to keep the very first frame out of the figures taken
        // at the end.
        driver.TakeStats();
        while (Profile().GetLinearLevel() <= kLastLevel) {
            playtest::bot::WinLevels(driver, 1);
            // The profile names the level to play next, so the one just won is one less. For the
            // same reason the loop runs until the profile has moved past kLastLevel.
            const int level = Profile().GetLinearLevel() - 1;
            if (const std::size_t bytes = driver.TakeMaxTextureBytes(); bytes > maxTextureBytes) {
                maxTextureBytes = bytes;
                maxTextureLevel = level;
            }
            if (level < kFlatFrom || level % kSampleEvery != 0) continue;

            // Counted on the map at rest, where every level comes back to.
            driver.WaitUntil([] { return playtest::ActiveMap() && !App().IsTransfertTo(); });
            driver.Wait(1);
            const int objects = engine::Scene().ObjectCount();
            const double resident = ResidentMegabytes();
            state.counters[fmt::format("objects_at_{}", level)] = objects;
            state.counters[fmt::format("resident_mb_at_{}", level)] = resident;
            // Zero means that there is no sample yet; taken as a real value, it would stay the
            // minimum for good.
            minObjects = minObjects ? std::min(minObjects, objects) : objects;
            maxObjects = std::max(maxObjects, objects);
            minResident = minResident > 0 ? std::min(minResident, resident) : resident;
            maxResident = std::max(maxResident, resident);
        }
        stats = driver.TakeStats();
    }
    state.counters["game_hours"] = driver.Seconds() / 3600;
    state.counters["frames"] = stats.frames;
    state.counters["frame_ms_mean"] = stats.meanMs;
    state.counters["frame_ms_p99"] = stats.p99Ms;
    state.counters["frame_ms_max"] = stats.maxMs;
    state.counters["frame_ms_max_without_loading"] = stats.maxMsWithoutLoading;
    state.counters["slow_frames_without_loading"] = stats.slowFrames;
    state.counters["draw_calls_max"] = stats.maxDrawCalls;
    state.counters["texture_mb_max"] = static_cast<double>(maxTextureBytes) / kMegabyte;
    state.counters["texture_mb_max_by_level"] = maxTextureLevel;
    state.counters["objects_spread"] = maxObjects - minObjects;
    state.counters["resident_mb_spread"] = maxResident - minResident;
}
// One iteration only: the driver lives outside the timed loop, so a second pass would find the
// story already played and win nothing.
BENCHMARK(PlayThroughTheStory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
