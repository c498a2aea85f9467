/*
 * Measures making a text manager and asking it for one line, with the text files supplied from
 * memory by the headless device.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/text/GameTextManager.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

/// Seven files of 500 lines, in Persian, whose letters take two bytes each.
void ReadTextsOfOneLanguage(benchmark::State& state) {
    platform::HeadlessPlatform device({});
    for (int file = 0; file < 7; ++file) {
        std::string lines;
        for (int line = 0; line < 500; ++line) {
            lines +=
                fmt::format("{} فانوس دریایی ساعت نه روشن شد، اما <cp>قایق</cp> از اسکله نرفت.\\nچه کسی به دریا رفت؟\n",
                            file * 1000 + line);
        }
        const std::string name = file == 0 ? "gametexts" : fmt::format("investigation-{}", file);
        device.SetResource(fmt::format("Data/text/{}_fa.txt", name), std::move(lines));
    }
    const engine::Engine engine(device);

    for (auto _ : state) {
        // A new manager for each pass starts with nothing read. Text 6499 is the last line of the
        // last file: 6 * 1000 + 499.
        GameTextManager texts;
        benchmark::DoNotOptimize(texts.GetStoredText(6499).size());
    }
}
BENCHMARK(ReadTextsOfOneLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
