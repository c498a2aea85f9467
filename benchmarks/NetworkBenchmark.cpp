#include <benchmark/benchmark.h>

#include "platform/shared/CurlHttp.h"
#include "tests/online/tournament/ScoreServer.h"

namespace {

/// What one frame spends on the network while the score server holds back its answers: the frame never waits for it.
void PollWhileTheServerIsLate(benchmark::State& state) {
    ScoreServer server;
    server.SetMood(ScoreServer::Mood::Stalling);
    const auto http = platform::MakeCurlHttpClient();
    for (int i = 0; i < 4; ++i) http->PostForm(server.BaseUrl() + "/v1/get_active_tournaments.php", "player_uid=p1");
    std::size_t ended = 0;
    for (auto _ : state) ended += http->Poll().size();
    state.counters["requests_ended"] = static_cast<double>(ended);
}
BENCHMARK(PollWhileTheServerIsLate)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
