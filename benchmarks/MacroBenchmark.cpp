/*
 * Measures macro expansion alone: the text is parsed once, and each pass expands the same tree.
 */
#include <benchmark/benchmark.h>

#include "engine/data/DataNode.h"

namespace {

/// A template of 100 objects, each made by a macro with a few expressions.
void ExpandTemplate(benchmark::State& state) {
    // The slots fill rows of ten: i = 37 gives x = 7 * 170.5 = 1193.5 and y = 3 * -110 = -330.
    const auto root = engine::ParseData(R"(
        <object>
          <param color="green"/>
          <macro name="slot" x="0" y="0">
            <object name="{name}" at="{x} {y}"><Image sprite="Images/kit/button_{color}" size="160 104"/></object>
          </macro>
          <for var="i" count="100"><slot name="slot{i}" x="{i % 10 * 170.5}" y="{floor(i / 10) * -110}"/></for>
        </object>)",
                                        "benchmark");
    for (auto _ : state) benchmark::DoNotOptimize(engine::ExpandMacros(*root, nullptr));
}
BENCHMARK(ExpandTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
