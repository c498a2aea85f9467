#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A score server on the loopback address, for tests only. It keeps one daily tournament and speaks the client's
/// six scripts, and can be told to fail, to answer late or to talk rubbish.
class ScoreServer {
public:
    /// Empty answers every script with nothing; Huge with more than any client should read.
    enum class Mood { Fine, Failing, Stalling, Rubbish, Empty, Huge };

    ScoreServer();
    ~ScoreServer();

    /// "http://127.0.0.1:port/quendrix".
    std::string BaseUrl() const;

    void SetMood(Mood mood) { m_mood = mood; }
    /// Ends the tournament; its results are final from then on.
    void EndTournament();
    void SetSecondsLeft(int seconds);
    /// Another player, with his points.
    void AddPlayer(const std::string& uid, const std::string& name, const std::string& region, int scores, int ban = 0);

    /// The player's row is struck from the standings and the results.
    void StrikeFromTournament(const std::string& uid);
    /// As after a reset of its database: nobody is known any more.
    void ForgetPlayers();

    int ScoreOf(const std::string& uid) const;
    std::string NameOf(const std::string& uid) const;
    /// Every request, script and body, in order.
    std::vector<std::pair<std::string, std::string>> Requests() const;
    int RequestCount() const;

private:
    struct Player {
        std::string name;
        std::string region;
        int ban = 0;
        int scores = 0;
        bool inTournament = false;
    };

    std::string Answer(const std::string& script, const std::multimap<std::string, std::string>& fields);
    std::string Rows() const;

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<Mood> m_mood{Mood::Fine};

    mutable std::mutex m_mutex;
    std::map<std::string, Player> m_players;
    std::vector<std::pair<std::string, std::string>> m_requests;
    std::string m_tournamentUid = "t20250303";
    int m_secondsLeft = 86400;
    bool m_ended = false;
    int m_nextUid = 1000;
};
