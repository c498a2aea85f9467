// Plays a level file many times with the level tester and prints how often it is won.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>

#include "tools/rate-levels/LevelRater.h"

namespace {

constexpr std::string_view kUsage = "usage: rate-levels [--games N] [--seed N] [--fps N] [--log] LEVEL.xml...";

struct Arguments {
    int games = 200;
    rating::Options options;
    std::vector<std::string> files;
};

// The whole text must be one number of at least 1. An empty text, a value too large for T, 0, and
// "12x", where `end` stops before the x, are all refused with the same failure.
template <class T>
T ParseNumber(std::string_view text) {
    T number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < 1) {
        throw playtest::Failure(fmt::format("bad number \"{}\"", text));
    }
    return number;
}

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    // Found from where the executable lies, not from the working directory: /a/bin/rate-levels
    // looks in /a/bin/../resources.
    arguments.options.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources";
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Peeks at the next word without taking it. An option that ends the command line gets an
        // empty value, which ParseNumber refuses. A branch that uses the value steps over it with
        // `++i`, or it would be read again as a file.
        const std::string_view value = i + 1 < words.size() ? words[i + 1] : "";
        if (word == "--games") {
            arguments.games = ParseNumber<int>(value);
            ++i;
        } else if (word == "--seed") {
            arguments.options.seed = ParseNumber<std::uint64_t>(value);
            ++i;
        } else if (word == "--fps") {
            arguments.options.framesPerSecond = ParseNumber<int>(value);
            ++i;
        } else if (word == "--log") {
            arguments.options.echoLog = true;
        } else if (word.starts_with("--")) {
            throw playtest::Failure(fmt::format("bad option {}", word));
        } else {
            arguments.files.emplace_back(word);
        }
    }
    if (arguments.files.empty()) throw playtest::Failure("no level file");
    return arguments;
}

// `scale` sets the decimals kept: 66.666 becomes 66.7 with 10, and 1.2345 becomes 1.23 with 100.
double Rounded(double value, double scale = 10) {
    return std::round(value * scale) / scale;
}

/// A shipped level is played in its own place in the story, as a player meets it; any other file in a plain one.
rating::Options PlacedAsIn(const std::string& file, rating::Options options) {
    // investigations_03/level_12.xml gives investigation 3 and level 12. A path that does not
    // match, such as level_12.xml.bak, leaves the options as they came.
    static const std::regex kShipped(R"(investigations_0([1-6])/level_(\d+)\.xml$)");
    if (std::smatch match; std::regex_search(file, match, kShipped)) {
        options.investigation = std::stoi(match[1]);
        options.level = std::stoi(match[2]);
    }
    return options;
}

std::string ReadFile(const std::string& path) {
    const std::ifstream file(path);
    if (!file) throw playtest::Failure("cannot read " + path);
    std::ostringstream text;
    // Nothing to copy sets the fail bit of `text`, not of `file`, so an empty file comes back as
    // an empty string and not as a failure.
    text << file.rdbuf();
    return text.str();
}

}  // namespace

/// One line of JSON for each file, in the order given.
int main(int count, char** words) try {
    const Arguments arguments = ParseArguments({words, words + count});
    for (const std::string& file : arguments.files) {
        // The clock starts before the file is read, so the seconds cover loading as well as play.
        const auto start = std::chrono::steady_clock::now();
        rating::LevelRater rater(ReadFile(file), PlacedAsIn(file, arguments.options));
        const rating::Rating rating = rater.Rate(arguments.games);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        const nlohmann::ordered_json line = {{"level", file},
                                             {"games", rating.games},
                                             {"wins", rating.wins},
                                             {"win_percent", Rounded(rating.WinPercent())},
                                             {"cards_left", Rounded(rating.cardsLeft)},
                                             {"combos", Rounded(rating.combos)},
                                             {"seconds", Rounded(seconds.count(), 100)}};
        fmt::print("{}\n", line.dump());
        // Sends each line out as soon as its level is done, so a reader on a pipe can follow a
        // long run, and a later file that fails does not take earlier results with it.
        std::fflush(stdout);
    }
    return 0;
} catch (const playtest::Failure& failure) {
    fmt::print(stderr, "rate-levels: {}\n{}\n", failure.what(), kUsage);
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "rate-levels: %s\n", error.what());
    return 1;
}
