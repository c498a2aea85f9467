/*
 * Runs an HTTP server on a thread of its own and answers the client's scripts from a small table
 * of players. A request is recorded first, then the mood decides whether it fails, waits or gets a
 * real reply from Answer. The test's thread and the server's threads share the players, the
 * requests and the tournament's state, all guarded by m_mutex, while the mood is atomic.
 */
#include "tests/online/tournament/ScoreServer.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace {

/// Longer than a test's time-out, shorter than the client's own.
constexpr std::chrono::milliseconds kStall(1500);
// 4 << 20 is 4,194,304 characters.
constexpr std::size_t kHugeReply = 4 << 20;

}  // namespace

ScoreServer::ScoreServer() : m_server(std::make_unique<httplib::Server>()) {
    m_server->Post(R"(/quendrix/v1/([a-z_]+\.php))",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       const std::string script = request.matches[1];
                       {
                           // Recorded before the mood is looked at, so failed requests count too.
                           // The lock ends with this block, or a stalled request would keep the
                           // test from reading anything for 1.5 seconds.
                           std::lock_guard lock(m_mutex);
                           m_requests.emplace_back(script, request.body);
                       }
                       switch (m_mood.load()) {
                           case Mood::Failing: response.status = 500; return;
                           // Goes on to the real answer after the wait, so a change of scores
                           // still takes effect even if the client has given up by then.
                           case Mood::Stalling: std::this_thread::sleep_for(kStall); break;
                           case Mood::Rubbish: response.set_content("{not json|\x01\x02|", "text/plain"); return;
                           case Mood::Empty: return;
                           case Mood::Huge: response.set_content(std::string(kHugeReply, '7'), "text/plain"); return;
                           case Mood::Fine: break;
                       }
                       // Answer and Rows rely on this lock and take none themselves. The mutex is
                       // not recursive, so they must not call the public methods that lock it.
                       std::lock_guard lock(m_mutex);
                       response.set_content(Answer(script, request.params), "text/plain");
                   });
    m_server->set_tcp_nodelay(true);
    // Each request on a connection of its own, so that stopping never waits for an idle one.
    m_server->set_keep_alive_max_count(1);
    // The system picks a free port, so several servers can run side by side. The constructor
    // returns only when the server is running, so the first request finds it ready.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScoreServer::~ScoreServer() {
    // Makes listen_after_bind return. The thread has to be joined before it is destroyed, or the
    // program would terminate.
    m_server->stop();
    m_thread.join();
}

std::string ScoreServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/quendrix";
}

void ScoreServer::EndTournament() {
    std::lock_guard lock(m_mutex);
    m_ended = true;
    m_secondsLeft = 0;
}

// Zero does not end the tournament: it is still listed as active, with 0 seconds left, until
// EndTournament.
void ScoreServer::SetSecondsLeft(int seconds) {
    std::lock_guard lock(m_mutex);
    m_secondsLeft = seconds;
}

void ScoreServer::AddPlayer(const std::string& uid, const std::string& name, const std::string& region, int scores,
                            int ban) {
    std::lock_guard lock(m_mutex);
    // Replaces whatever was known under this uid. The values follow the order of Player's fields,
    // where the ban comes before the scores, unlike in the parameters.
    m_players[uid] = {name, region, ban, scores, true};
}

void ScoreServer::StrikeFromTournament(const std::string& uid) {
    std::lock_guard lock(m_mutex);
    // The points are kept, and the next change of scores puts the player back into the standings.
    m_players[uid].inTournament = false;
}

void ScoreServer::ForgetPlayers() {
    std::lock_guard lock(m_mutex);
    // The counter for new uids is left alone, so a player who registers again does not get a uid
    // that was given out before.
    m_players.clear();
}

int ScoreServer::ScoreOf(const std::string& uid) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_players.find(uid);
    return found == m_players.end() ? 0 : found->second.scores;
}

std::string ScoreServer::NameOf(const std::string& uid) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_players.find(uid);
    return found == m_players.end() ? "" : found->second.name;
}

std::vector<std::pair<std::string, std::string>> ScoreServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int ScoreServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

// Rows come in the order of the uids, not of the points. The ids are numbered afresh on each call:
// with a, b and c known and b struck, a gets "1" and c gets "2". The caller must hold m_mutex.
std::string ScoreServer::Rows() const {
    std::string rows;
    int id = 0;
    for (const auto& [uid, player] : m_players) {
        if (!player.inTournament) continue;
        if (!rows.empty()) rows += '|';
        rows += nlohmann::json{{"_number", -1},
                               {"tournament_id", m_tournamentUid},
                               {"player_uid", uid},
                               {"id", std::to_string(++id)},
                               {"scores", player.scores}}
                    .dump();
    }
    return rows;
}

std::string ScoreServer::Answer(const std::string& script, const std::multimap<std::string, std::string>& fields) {
    // A field that was not sent reads as empty.
    const auto field = [&fields](const std::string& name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    if (script == "create_uid.php") {
        std::string uid = field("uid");
        // A known uid is kept along with its points, and only the name and region change. An empty
        // or unknown one is replaced, the first time by "p1001".
        if (uid.empty() || !m_players.contains(uid)) uid = "p" + std::to_string(++m_nextUid);
        Player& player = m_players[uid];
        player.name = field("name");
        player.region = field("region");
        return uid;
    }
    if (script == "get_users_info.php") {
        std::string reply;
        // Walks through the uids between commas. For "a,b" the first pass takes "a" and moves
        // start to 2, and the second finds no comma, takes the rest and ends the loop. Unknown
        // uids are left out of the reply.
        for (std::size_t start = 0, comma = 0; comma != std::string::npos; start = comma + 1) {
            const std::string uids = field("uids");
            comma = uids.find(',', start);
            const std::string uid = uids.substr(start, comma == std::string::npos ? comma : comma - start);
            const auto found = m_players.find(uid);
            if (found == m_players.end()) continue;
            if (!reply.empty()) reply += '|';
            reply += nlohmann::json{{"player_uid", uid},
                                    {"name", found->second.name},
                                    {"region", found->second.region},
                                    {"ban", found->second.ban}}
                         .dump();
        }
        return reply;
    }
    if (script == "get_active_tournaments.php") {
        // For example "Daily_t20250303_86400".
        return m_ended ? "" : "Daily_" + m_tournamentUid + "_" + std::to_string(m_secondsLeft);
    }
    if (script == "get_active_tournament_results.php") {
        if (m_ended) return "";
        // A question about some other tournament gets a uid that does not match the one asked for,
        // and no rows.
        if (field("tournament_uid") != m_tournamentUid) return "other|100";
        const std::string rows = Rows();
        // Without rows there is no trailing bar, which would split off an empty part.
        return m_tournamentUid + "|" + std::to_string(m_secondsLeft) + (rows.empty() ? "" : "|" + rows);
    }
    if (script == "get_finished_tournament_results.php") {
        return m_ended ? Rows() : "";
    }
    if (script == "change_scores_count_in_tournament.php") {
        const auto found = m_players.find(field("uid"));
        if (found == m_players.end() || m_ended || field("tournament_uid") != m_tournamentUid) return "0";
        const int delta = std::stoi(field("delta"));
        found->second.scores += delta;
        // Registering alone does not enter a player. The first change of scores does, even one of
        // 0.
        found->second.inTournament = true;
        // The reply is the change that was made, not the new total. "0" stands for a refusal.
        return std::to_string(delta);
    }
    return "";
}
