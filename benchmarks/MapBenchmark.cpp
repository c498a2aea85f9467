#include <benchmark/benchmark.h>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "platform/Storage.h"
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
/// so that the pictures of the last one are of no use.
void ReloadMap(benchmark::State& state) {
    Map game;
    for (auto _ : state) {
        Profile().SetFlag("active_scene", Profile().GetActiveSceneId() == 2 ? "1" : "2");
        Profile().SetFlag("active_scene_state", "");
        App().StartLoadScene("map", false);
        game.driver.WaitUntil([] { return !App().IsTransfertTo() && App().m_mapBoard->m_activeBoard; });
        state.PauseTiming();
        game.driver.Wait(1);
        state.ResumeTiming();
    }
}
BENCHMARK(ReloadMap)->Iterations(20)->Unit(benchmark::kMillisecond);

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
BENCHMARK_CAPTURE(OpenDialog, level_start, [] { App().CreateLevelStartDialog("", 0); })
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, book, [] { App().CreateInvestigationBookDialog(); })
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
