/*
 * Measures how long a template that is already parsed takes to become live objects. Parsing
 * happens once before the loop, and each copy is removed with the clock paused, so neither counts
 * toward the time.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/Paths.h"

namespace {

/// A panel with 33 buttons, each with a picture, an icon and a label: 100 objects, brought to life in the scene.
void CloneTemplate(benchmark::State& state) {
    platform::HeadlessPlatform device({.resources = BakedResources()});
    engine::Engine running(device);
    const auto panel = engine::Resources().ParseTemplate(R"(
        <Include template="prefabs/kit/panel">
          <for var="i" count="33">
            <Include template="prefabs/kit/button" name="button{i}" y="{i * 10}" icon="star" text="Play">
              <Button graphic="icon"/>
            </Include>
          </for>
        </Include>)",
                                                         "benchmark.xml");
    for (auto _ : state) {
        engine::Object& instance = panel->Instantiate();
        state.PauseTiming();
        state.counters["objects"] = engine::Scene().ObjectCount();
        // Without this the scene would gain another panel with each pass. The object count is read
        // before it, while the copy still exists.
        instance.DestroyNow();
        running.Simulate(0);
        state.ResumeTiming();
    }
}
BENCHMARK(CloneTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
