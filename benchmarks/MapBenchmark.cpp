#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/resources/Resources.h"
#include "platform/Storage.h"
#include "platform/shared/Pixels.h"
#include "story/map/MapBoard.h"
#include "tests/support/Paths.h"
#include "tests/support/QuietPlayer.h"
#include "tools/playtest/Driver.h"

namespace {

/// The whole game, at rest on the map.
struct Map {
    Map() {
        driver.Device().GetStore().Set("save_xml", QuietPlayer::SaveXml());
        driver.WaitUntil([] { return !App().IsTransfertTo() && !App().m_globalFade->IsActive(); });
    }

    playtest::Driver driver{{.device = {.resources = BakedResources()}, .echoLog = false}};
};

/// From the request to the frame in which the new map is active, without the curtain. Two scenes take turns,
/// so that the pictures of the last one are of no use. The growth of the pictures held, from the first reload on,
/// shows whether those of the scene left behind are freed.
void ReloadMap(benchmark::State& state) {
    Map game;
    std::optional<double> firstMegabytes;
    double mostGrowth = 0;
    for (auto _ : state) {
        Profile().SetFlag("active_scene", Profile().GetActiveSceneId() == 2 ? "1" : "2");
        Profile().SetFlag("active_scene_state", "");
        App().StartLoadScene("map", false);
        game.driver.WaitUntil([] { return !App().IsTransfertTo() && App().m_mapBoard->m_activeBoard; });
        state.PauseTiming();
        game.driver.Wait(1);
        const double megabytes = static_cast<double>(game.driver.Device().GetGraphics().TextureBytes()) / 1e6;
        mostGrowth = std::max(mostGrowth, megabytes - firstMegabytes.value_or(megabytes));
        if (!firstMegabytes) firstMegabytes = megabytes;
        state.ResumeTiming();
    }
    state.counters["texture_mb"] = firstMegabytes.value_or(0);
    state.counters["texture_mb_growth"] = mostGrowth;
}
BENCHMARK(ReloadMap)->Iterations(20)->Unit(benchmark::kMillisecond);

/// What a change of scene adds on a device that draws: the pages of the new background, unpacked one after the other,
/// though the game unpacks them side by side, away from the frame loop.
void DecodeBackground(benchmark::State& state) {
    Map game;
    std::vector<platform::EncodedPicture> pages;
    for (const char* page : {"Images/locations/quay.0.png", "Images/locations/quay.1.jpg"}) {
        pages.push_back({.bytes = engine::Resources().ReadFile(page).value_or(""), .name = page});
    }
    for (auto _ : state) {
        for (const platform::EncodedPicture& page : pages) {
            if (!platform::DecodePixels(page)) state.SkipWithError("a page of the quay cannot be unpacked");
        }
    }
}
BENCHMARK(DecodeBackground)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Up to the end of its first frame, once its pictures are loaded.
void OpenDialog(benchmark::State& state, void (*open)()) {
    Map game;
    open();
    for (auto _ : state) {
        state.PauseTiming();
        game.driver.Wait(1);
        App().KillAllDialogs();
        game.driver.Wait(2);
        state.ResumeTiming();
        open();
        game.driver.Frame();
    }
}
const bool kDialogsRegistered = [] {
    const std::pair<const char*, void (*)()> dialogs[] = {
        {"level_start", [] { App().CreateLevelStartDialog("", 0); }},
        {"book", [] { App().CreateInvestigationBookDialog(); }},
        {"end_of_chapter", [] { App().CreateEndChapterDialog(); }},
        {"not_enough_stars", [] { App().CreateNotEnoughtStarsDialog(); }},
        {"language", [] { App().CreateSelectLangDialog(); }},
    };
    for (const auto& [name, open] : dialogs) {
        benchmark::RegisterBenchmark((std::string("OpenDialog/") + name).c_str(), OpenDialog, open)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
