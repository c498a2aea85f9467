#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levels/Families.h"

// Turns the written descriptions of levels into level files.
namespace levels {

/// Lockers and special cards asked for by a description: `chain=2:top`.
struct Request {
    std::string kind;
    int count = 1;
    /// "top" (uncovered at the start), "under" (covered), "deep" (under two or more) or "any".
    std::string where = "any";
};

/// One line of the descriptions: `1 13 pyramid rows=4 deck=22 chain=2:top`.
struct Description {
    int investigation = 1;
    int level = 1;
    std::string family;
    Params params;
    int deck = 0;
    /// The novelty that the level introduces, if any: its first cards must be easy to find and the deal short.
    std::string teach;
    /// How often it should be won: "easy", "normal" or "hard"; empty for what its place in the story asks.
    std::string aim;
    bool mirror = false;
    bool flip = false;
    int repeat = 1;
    std::vector<Request> requests;
    int lineNumber = 0;
};

struct Descriptions {
    Pictures pictures;
    std::vector<Description> levels;
};

/// Throws `std::runtime_error` naming the line of the first thing that cannot be read.
Descriptions ReadDescriptions(const std::string& text);

/// A level that does not pass, with the last arrangement tried, for a look at what is wrong.
struct Refusal : std::runtime_error {
    Refusal(const std::string& faults, std::string lastTry) : std::runtime_error(faults), draft(std::move(lastTry)) {}
    std::string draft;
};

/// The level file's text; throws a `Refusal` with every fault when no arrangement of the lockers passes the
/// level check.
std::string DesignLevel(const Description& description, const Pictures& pictures);

/// The novelties that a level file holds, by the names that "teach" knows.
std::vector<std::string> NoveltiesIn(const std::string& levelXml);

/// The file that the level goes to, under the game's resources.
std::filesystem::path LevelFilePath(const std::filesystem::path& resources, int investigation, int level);

/// The requests that `DesignLevel` knows, by the word written before the "=".
std::vector<std::string> RequestKinds();

}  // namespace levels
