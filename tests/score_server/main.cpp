// The loopback score server on its own, for playing tournaments by hand with the playtest tool:
//
//     score_server &                      # prints its address, then takes commands on standard input
//     playtest --switch tournaments --server ADDRESS
//
// Commands: fine, fail, stall, rubbish, empty, huge, end, left SECONDS, player UID NAME REGION POINTS [BAN], log.
#include <iostream>
#include <sstream>

#include "tests/online/tournament/ScoreServer.h"

int main() {
    ScoreServer server;
    std::cout << server.BaseUrl() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "fine") server.SetMood(ScoreServer::Mood::Fine);
        if (command == "fail") server.SetMood(ScoreServer::Mood::Failing);
        if (command == "stall") server.SetMood(ScoreServer::Mood::Stalling);
        if (command == "rubbish") server.SetMood(ScoreServer::Mood::Rubbish);
        if (command == "empty") server.SetMood(ScoreServer::Mood::Empty);
        if (command == "huge") server.SetMood(ScoreServer::Mood::Huge);
        if (command == "end") server.EndTournament();
        if (command == "left") {
            int seconds = 0;
            words >> seconds;
            server.SetSecondsLeft(seconds);
        }
        if (command == "player") {
            std::string uid, name, region;
            int points = 0, ban = 0;
            words >> uid >> name >> region >> points >> ban;
            server.AddPlayer(uid, name, region, points, ban);
        }
        if (command == "log") {
            for (const auto& [script, body] : server.Requests()) std::cout << script << " " << body << "\n";
        }
        std::cout << "ok " << server.RequestCount() << " requests" << std::endl;
    }
}
