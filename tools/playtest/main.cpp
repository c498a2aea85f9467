/*
 * Turns the command line into options and runs a script from the named file, or from standard
 * input, through a Driver. The exit code is 0 when RunScript returns true and 1 when it returns
 * false. A Failure from parsing, from opening the script or from the run ends with 2, its message
 * and the usage text.
 */
#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "tools/playtest/Commands.h"
#include "tools/playtest/Driver.h"

namespace {

constexpr std::string_view kUsage =
    "usage: playtest [--seed N] [--size WxH] [--fps N] [--data DIR] [--overlay DIR]\n"
    "                [--switch cat,tournaments,debug] [--server URL] [--journal FILE] [SCRIPT]";

struct Arguments {
    playtest::Options options;
    std::string script;
};

// The whole text must be a number that fits T and is at least the given least: "12x", "+5" and an
// empty text all fail. T follows from the least value unless it is named.
template <class T>
T ParseNumber(std::string_view text, T least) {
    T number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least) {
        throw playtest::Failure(fmt::format("bad number \"{}\"", text));
    }
    return number;
}

void SwitchOn(BuildSettings& settings, std::string_view names) {
    std::istringstream list{std::string(names)};
    // An empty list switches nothing on and a trailing comma is harmless, but "cat,,debug" fails
    // on the empty name in the middle.
    for (std::string name; std::getline(list, name, ',');) {
        if (name == "cat") {
            settings.catCare = true;
        } else if (name == "tournaments") {
            settings.tournaments = true;
        } else if (name == "debug") {
            settings.debugPanel = true;
        } else {
            throw playtest::Failure(fmt::format("no switch is named \"{}\"", name));
        }
    }
}

void ApplyOption(playtest::Options& options, std::string_view name, std::string_view value) {
    if (name == "--seed") {
        options.device.seed = ParseNumber<std::uint64_t>(value, 0);
    } else if (name == "--size" && value.find('x') != value.npos) {
        // "1280x720" is cut at index 4 into 1280 and 720. A size without an "x" skips this branch
        // and ends as a bad option.
        const std::size_t cross = value.find('x');
        options.device.window = {ParseNumber(value.substr(0, cross), 1), ParseNumber(value.substr(cross + 1), 1)};
    } else if (name == "--fps") {
        options.framesPerSecond = ParseNumber(value, 1);
    } else if (name == "--data") {
        options.device.dataFolder = value;
    } else if (name == "--overlay") {
        options.device.overlay = value;
    } else if (name == "--switch") {
        SwitchOn(options.settings, value);
    } else if (name == "--server") {
        options.settings.scoreServerUrl = value;
    } else if (name == "--journal") {
        options.journal = value;
    } else {
        throw playtest::Failure(fmt::format("bad option {} {}", name, value));
    }
}

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    // Found from the executable's own place, so the working directory does not matter.
    arguments.options.device.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources";
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.starts_with("--")) {
            // Each option takes the next word as its value, even one that starts with dashes; the
            // last word of all gets an empty value.
            ApplyOption(arguments.options, word, ++i < words.size() ? words[i] : "");
        } else {
            // With several bare words, the last one is the script.
            arguments.script = word;
        }
    }
    return arguments;
}

}  // namespace

int main(int count, char** words) try {
    const Arguments arguments = ParseArguments({words, words + count});
    std::ifstream file(arguments.script);
    // Without a script name the stream fails to open too, which is no error, as standard input is
    // read instead.
    if (!arguments.script.empty() && !file) throw playtest::Failure("cannot read " + arguments.script);

    playtest::Driver driver(arguments.options);
    return playtest::RunScript(driver, arguments.script.empty() ? std::cin : file, std::cout) ? 0 : 1;
} catch (const playtest::Failure& failure) {
    fmt::print(stderr, "playtest: {}\n{}\n", failure.what(), kUsage);
    return 2;
}
