#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>

#include "core/app/GameApp.h"
#include "platform/Storage.h"
#include "table/GameBoard.h"
#include "table/level/LevelChoice.h"
#include "table/level/LevelFile.h"
#include "tests/support/Paths.h"
#include "tests/support/QuietPlayer.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/bot/Policies.h"

namespace {

constexpr int kInvestigation = 1;
constexpr int kLevel = 50;

/// Sixty cards in ten columns, with lockers and a rope along the front.
std::string CrowdedLevel() {
    constexpr std::array kFrontRow = {"random_card_chain",  "random_card_up",   "card_key",  "random_card_rope_1",
                                      "random_card_rope_1", "random_card_down", "card_lock", "random_card_baseball",
                                      "random_card_chain",  "random_card"};
    constexpr int kRows = 6;
    std::string cards;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < std::ssize(kFrontRow); ++column) {
            cards +=
                fmt::format(R"(<Object image="{}" center_pos="{} {}" render_queue="{}"/>)",
                            row == kRows - 1 ? kFrontRow[column] : "random_card", column * 160, 240 + row * 60, row);
        }
    }
    return fmt::format(R"(<Level deck_cards_count="30">{}</Level>)", cards);
}

void ChooseCrowdedLevel() {
    Globals::gLoadInvestigationByFileOpenDilog = kInvestigation;
    Globals::gLoadLevelByFileOpenDilog = kLevel;
}

/// The whole game, at the first move of the crowded level.
struct CrowdedTable {
    CrowdedTable() {
        driver.Device().SetResource(GetLevelPath(kInvestigation, kLevel) + ".xml", CrowdedLevel());
        driver.Device().GetStore().Set("save_xml", QuietPlayer::SaveXml());
        // The map forgets a chosen level as it becomes active.
        driver.WaitUntil([] { return !App().IsTransfertTo() && !App().m_globalFade->IsActive(); });
        ChooseCrowdedLevel();
        playtest::bot::PlayToTable(driver);
    }

    playtest::Driver driver{{.device = {.resources = BakedResources()}, .echoLog = false}};
};

/// The frames (update and draw list) of half a minute of play.
void PlayCrowdedTable(benchmark::State& state) {
    CrowdedTable game;
    state.counters["cards"] = static_cast<double>(playtest::ActiveTable()->m_cards.size());
    game.driver.TakeStats();
    for (auto _ : state) {
        for (const double end = game.driver.Seconds() + 30; game.driver.Seconds() < end; game.driver.Wait(0.2)) {
            playtest::bot::PlayTable(game.driver);
        }
    }
    const playtest::FrameStats stats = game.driver.TakeStats();
    state.counters["frame_ms_mean"] = stats.meanMs;
    state.counters["frame_ms_p99"] = stats.p99Ms;
    state.counters["draw_calls_max"] = stats.maxDrawCalls;
}
BENCHMARK(PlayCrowdedTable)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Clearing the last level away, reading the file and making the cards, lockers and deck.
void BuildCrowdedLevel(benchmark::State& state) {
    CrowdedTable game;
    for (auto _ : state) {
        ChooseCrowdedLevel();
        App().m_gameBoard->SetBoardActive(0, false);
        state.PauseTiming();
        game.driver.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildCrowdedLevel)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
