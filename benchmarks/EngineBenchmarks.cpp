// What a busy frame and a large clone cost. The goals are 0.5 ms and 0.2 ms.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "platform/Graphics.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/Paths.h"

namespace {

using namespace engine;

/// Twenty tiles of five objects: four pictures and a label, with a button and an inner reference on each tile.
constexpr std::string_view kHundredObjects = R"(<Object>
  <for var="i" count="20">
    <Image name="tile{i}" sprite="Images/kit/button_green" pos="{i * 90 - 855} 0" size="86 50">
      <Button graphic="icon"/>
      <Image name="icon" sprite="Images/kit/icon_coin" size="30 30">
        <Image name="left" sprite="Images/kit/icon_coin" pos="-20 0" size="12 12"/>
        <Image name="right" sprite="Images/kit/icon_coin" pos="20 0" size="12 12"/>
      </Image>
      <Label name="count" text="{i}" fontSize="20" anchor="fill"/>
    </Image>
  </for>
</Object>)";

struct Stage {
    platform::HeadlessPlatform device{{.resources = BakedResources()}};
    Engine engine{device};
    std::unique_ptr<Template> row = Resources().ParseTemplate(kHundredObjects, "row.xml");
};

void FrameOf2000ObjectsWith200Tweens(benchmark::State& state) {
    Stage stage;
    for (int y = 0; y < 20; ++y) {
        Object& row = stage.row->Instantiate();
        row.SetLocalY(static_cast<float>(y * 52 - 494));
        for (int x = 0; x < 20; x += 2)
            Tween(*row.Children()[x]).MoveLocalYTo(10, 0.7f).Ease(Ease::InOutSine).PingPong();
    }
    for (auto _ : state) stage.engine.RunFrame(1.0f / 60);
    // Shown beside the time, so that the figure is known to be of the scene it claims.
    state.counters["objects"] = Scene().ObjectCount();
    state.counters["tweens"] = TweenRunner::Current().Count();
    state.counters["vertices"] = static_cast<double>(stage.engine.LastDrawList().vertices.size());
}
BENCHMARK(FrameOf2000ObjectsWith200Tweens)->Unit(benchmark::kMillisecond);

void CloneOf100Objects(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        Object& clone = stage.row->Instantiate();
        state.PauseTiming();
        state.counters["objects"] = Scene().ObjectCount();
        clone.Destroy();
        stage.engine.Simulate(0);
        state.ResumeTiming();
    }
}
BENCHMARK(CloneOf100Objects)->Unit(benchmark::kMillisecond);

}  // namespace
