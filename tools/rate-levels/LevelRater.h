#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/playtest/Driver.h"

namespace rating {

struct Options {
    std::filesystem::path resources;
    std::uint64_t seed = 1;
    /// As the game runs on a screen. The tester waits two seconds of game time between moves, so the figures hardly
    /// change with fewer frames.
    int framesPerSecond = 60;
    bool echoLog = false;
    /// The place in the story that the level is played in. Most levels play alike anywhere, but the first ones deal
    /// fixed cards; a slot with neither a lesson nor a fixed card by default.
    int investigation = 1;
    int level = 50;
};

/// What the level tester counted.
struct Rating {
    int games = 0;
    int wins = 0;
    /// Table cards left per lost game.
    double cardsLeft = 0;
    /// Combo prizes per game.
    double combos = 0;

    double WinPercent() const { return games > 0 ? 100.0 * wins / games : 0; }
};

/// Runs the game headless with one level on the card table, and lets the level tester play it, without cheats and
/// without boosters. The games follow one another, so a seed gives the same figures every time.
class LevelRater {
public:
    /// Fails when the level cannot be read.
    LevelRater(const std::string& levelXml, const Options& options);

    Rating Rate(int games);

private:
    void WaitForTable();

    playtest::Driver m_driver;
    int m_investigation;
    int m_level;
};

}  // namespace rating
