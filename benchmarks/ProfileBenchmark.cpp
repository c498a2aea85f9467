#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/profile/User.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/Paths.h"

namespace {

/// Some ninety flags and 6 KB of XML: every tutorial seen, a full purchase history and a scene nearly done.
void PlayToLateGame(User& user) {
    for (int marker = 0; marker < 70; ++marker) user.SetFlag(fmt::format("was_tutorial_marker_{}", marker), "yes");
    for (int purchase = 0; purchase < 11; ++purchase) user.SaveWasRealPurchaseInfo("com.zarnivo.storeoffer3");
    for (int point = 0; point < 20; ++point) user.ActionPointWasCompleted(point, fmt::format("prop{}|on", point), "");
    for (int level = 0; level < 10; ++level) user.WasStartedComingSoonLevel(fmt::format("3_{}", level));
    user.SetFlag("active_scene_state", std::string(600, 's'));
    user.SetFlag("activ_tamagochi", std::string(600, 't'));
}

/// To the real store on the disk. The slowest writes matter most, since each falls within one frame.
void WriteLateGameProfile(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quendrix-benchmark-{}", getpid());
    std::vector<double> microseconds;
    {
        platform::HeadlessPlatform device({.resources = BakedResources(), .dataFolder = folder});
        engine::Engine running(device);
        User user;
        PlayToLateGame(user);
        for (auto _ : state) {
            device.AdvanceClock(1);
            const Clock::time_point start = Clock::now();
            user.Save(false);
            const std::chrono::duration<double> took = Clock::now() - start;
            state.SetIterationTime(took.count());
            microseconds.push_back(took.count() * 1e6);
            // The game writes at most once a frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    std::filesystem::remove_all(folder);

    std::ranges::sort(microseconds);
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["max_us"] = microseconds.back();
    state.counters["over_1ms"] = static_cast<double>(microseconds.end() - std::ranges::upper_bound(microseconds, 1e3));
}
BENCHMARK(WriteLateGameProfile)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
