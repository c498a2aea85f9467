#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "tests/support/Paths.h"
#include "tools/rate-levels/LevelRater.h"

namespace {

/// Thirty plain cards in five rows, each card lying on two of the row behind.
std::string ThirtyCardLevel() {
    constexpr int kRows = 5;
    constexpr int kFirstRowCards = 8;
    std::string cards;
    for (int row = 0; row < kRows; ++row) {
        const int count = kFirstRowCards - row;
        for (int i = 0; i < count; ++i) {
            const double x = 720 + (i - (count - 1) / 2.0) * 165;
            cards += fmt::format(R"(<Object image="random_card" center_pos="{:.0f} {}" render_queue="{}"/>)", x,
                                 250 + row * 95, row + 1);
        }
    }
    return fmt::format(R"(<Level deck_cards_count="24">{}</Level>)", cards);
}

/// Whole games of the level tester, headless, from the first move to the restart after the last.
void TesterGames(benchmark::State& state) {
    constexpr int kGames = 200;
    rating::LevelRater rater(ThirtyCardLevel(), {.resources = BakedResources()});
    int games = 0;
    for (auto _ : state) games += rater.Rate(kGames).games;
    state.counters["games_per_second"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
}
BENCHMARK(TesterGames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
