// Lays out level files from their written descriptions, and draws pictures of levels and of how often they are won.

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include "tools/levels/Designer.h"
#include "tools/levels/Sheets.h"

namespace {

constexpr std::string_view kUsage = R"(usage:
  lay-levels write DESCRIPTIONS RESOURCES [DRAFTS]
                                              lay out every described level into RESOURCES, and the last try
                                              at each that is refused into DRAFTS
  lay-levels sheet OUT.png LEVEL.xml...       draw the layouts on a contact sheet
  lay-levels plot LEVELS.csv OUT.png          draw the win rates over their bands
  lay-levels tune DESCRIPTIONS LEVELS.csv     move each deck size towards its level's band)";

/// Levels per investigation, in story order: a level's linear number counts the levels before it.
constexpr int kLevelCounts[] = {100, 50, 80, 50, 50, 70};
/// The opening levels of the first investigation are made by hand, each around its tutorial.
constexpr int kHandMadeLevels = 12;

// The exception reaches main, which prints it and returns 1.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Binary, because PNG bytes pass through here as well as XML and descriptions.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A file that did not open is noticed here too, as its stream stays failed through the write.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

// Both numbers count from 1: level 5 of investigation 3 is 100 + 50 + 5 = 155. Tune looks up rates
// by this number.
int LinearLevel(int investigation, int level) {
    int before = 0;
    for (int i = 1; i < investigation; ++i) before += kLevelCounts[i - 1];
    return before + level;
}

// Goes over the descriptions twice: first to compare them with each other, then to lay them out. A
// fault is printed and counted but does not stop the run, so one run reports the faults of many
// levels. The result is 1 if there was any.
int Write(const std::string& descriptionsFile, const std::filesystem::path& resources,
          const std::filesystem::path& drafts) {
    const levels::Descriptions descriptions = levels::ReadDescriptions(ReadFile(descriptionsFile));
    int failed = 0;
    // No two levels alike, and no two in a row of one family.
    std::map<std::string, int> seen;
    const levels::Description* previous = nullptr;
    for (const levels::Description& description : descriptions.levels) {
        // The key holds just what shapes the layout. Two levels that differ in nothing but, say,
        // their deck still count as alike.
        std::string shape = description.family;
        for (const auto& [key, value] : description.params) shape += fmt::format(" {}={}", key, value);
        shape += fmt::format(" mirror={} flip={} repeat={}", description.mirror, description.flip, description.repeat);
        // emplace leaves an existing entry alone, so a third copy is also reported against the
        // first level with that shape.
        if (const auto [place, fresh] = seen.emplace(shape, description.level); !fresh) {
            fmt::print(stderr, "level {} {} is laid out as level {}\n", description.investigation, description.level,
                       place->second);
            ++failed;
        }
        // Compared within one investigation: the first level of the next may repeat the family
        // that ended the last. The pointer stays valid because the list of descriptions does not
        // change here.
        if (previous && previous->investigation == description.investigation &&
            previous->family == description.family) {
            fmt::print(stderr, "level {} {} has the family of the level before\n", description.investigation,
                       description.level);
            ++failed;
        }
        previous = &description;
    }
    // Nothing new comes before the level that introduces it; the first levels, which are not described here, teach
    // what they hold.
    std::map<int, std::set<std::string>> taught;
    for (int level = 1; level <= kHandMadeLevels; ++level) {
        const std::filesystem::path file = levels::LevelFilePath(resources, 1, level);
        // A missing file is passed over, and then nothing it would teach counts as taught.
        if (std::filesystem::exists(file)) {
            for (const std::string& novelty : levels::NoveltiesIn(ReadFile(file))) taught[1].insert(novelty);
        }
    }
    std::map<std::string, int> uses;
    for (const levels::Description& description : descriptions.levels) {
        // Inside the loop, so that a refusal costs one level and the next is still laid out. Other
        // exceptions, such as a failed write, end the run.
        try {
            const std::string xml = levels::DesignLevel(description, descriptions.pictures);
            // Entered before the check below, so that a level may hold what it teaches itself. It
            // comes after DesignLevel, so a level that is refused teaches nothing, and later
            // levels with that novelty are reported as well.
            if (!description.teach.empty()) taught[1].insert(description.teach);
            for (const std::string& novelty : levels::NoveltiesIn(xml)) {
                ++uses[novelty];
                if (!taught[1].contains(novelty)) {
                    fmt::print(stderr, "level {} {} holds {} before it is taught\n", description.investigation,
                               description.level, novelty);
                    ++failed;
                }
            }
            // Written even if a novelty came too early; that fault shows in the count and the exit
            // code.
            WriteFile(levels::LevelFilePath(resources, description.investigation, description.level), xml);
        } catch (const levels::Refusal& refusal) {
            fmt::print(stderr, "{}\n", refusal.what());
            // An empty path means that no folder for drafts was given.
            if (!drafts.empty()) {
                WriteFile(levels::LevelFilePath(drafts, description.investigation, description.level), refusal.draft);
            }
            ++failed;
        }
    }
    fmt::print("{} levels laid out, {} faults\n", descriptions.levels.size(), failed);
    for (const auto& [novelty, count] : uses) fmt::print("  {} in {} levels\n", novelty, count);
    return failed ? 1 : 0;
}

// Each layout is titled by its place in the story if the path tells it, and otherwise by its file
// name.
int Sheet(const std::string& out, std::span<char*> files) {
    std::vector<levels::SheetEntry> entries;
    // A path ending in investigations_02/level_17.xml gives the title 2-17.
    static const std::regex kName(R"(investigations_0(\d)/level_(\d+)\.xml$)");
    for (const char* file : files) {
        // Points into the argument's own characters, which last as long as the program.
        std::cmatch match;
        const std::string title = std::regex_search(file, match, kName)
                                      ? fmt::format("{}-{}", match[1].str(), match[2].str())
                                      : std::filesystem::path(file).stem().string();
        entries.push_back({title, file});
    }
    WriteFile(out, levels::ContactSheet(entries));
    return 0;
}

/// By level: its cards and its win rate.
std::map<int, std::pair<int, double>> ReadRates(const std::string& csv) {
    std::map<int, std::pair<int, double>> rates;
    std::istringstream lines(ReadFile(csv));
    std::string line;
    // The first line holds the column names and is dropped.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        int level = 0, cards = 0, pile = 0;
        double percent = 0;
        // A line counts if it starts with four numbers; columns after them are ignored, and a
        // shorter line is skipped. "17,42,20,63.5" gives level 17 its 42 cards and 63.5 percent. A
        // second line for the same level replaces the first.
        if (std::sscanf(line.c_str(), "%d,%d,%d,%lf", &level, &cards, &pile, &percent) == 4) {
            rates[level] = {cards, percent};
        }
    }
    return rates;
}

int Plot(const std::string& csv, const std::string& out) {
    std::vector<levels::Rated> rated;
    // The map yields its levels in ascending order, which WinCurve relies on.
    for (const auto& [level, rate] : ReadRates(csv)) rated.push_back({level, rate.second});
    WriteFile(out, levels::WinCurve(rated));
    return 0;
}

/// The band that a level's rate should fall in, and the rate aimed at inside it.
struct Band {
    double low, aim, high;
};

// The easy band comes first and wins: a level that teaches something, or one of the first ten,
// gets it even when its aim says hard. An aim that is neither easy nor hard gets the middle band.
Band BandOf(const levels::Description& description) {
    const bool first = description.investigation == 1 && description.level <= 10;
    if (description.aim == "easy" || first || !description.teach.empty()) return {86, 92, 100};
    if (description.aim == "hard") return {33, 44, 53};
    return {58, 70, 82};
}

/// A teaching level is dealt before its script opens, which bounds its deck.
int LongestTeachingDeck(int cards) {
    // Cards on the table leave less time for the deck: with 20 of them (2.3 - 1.5) / 0.035 = 22.9,
    // cut to 22.
    return static_cast<int>((2.3 - 0.075 * cards) / 0.035);
}

// Edits the text of the descriptions in place of writing them anew from the parsed form, so that
// comments, order and spacing within the lines survive.
int Tune(const std::string& descriptionsFile, const std::string& csv) {
    std::string text = ReadFile(descriptionsFile);
    const levels::Descriptions descriptions = levels::ReadDescriptions(text);
    const auto rates = ReadRates(csv);
    std::vector<std::string> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    int moved = 0;
    for (const levels::Description& description : descriptions.levels) {
        const auto rate = rates.find(LinearLevel(description.investigation, description.level));
        // A level without a measured rate keeps its deck.
        if (rate == rates.end()) continue;
        const Band band = BandOf(description);
        const double percent = rate->second.second;
        // Both ends belong to the band, so a rate on the edge is left alone.
        if (percent >= band.low && percent <= band.high) continue;
        // About two and a half points a card near the middle, more towards either end; the steps are kept short so
        // that the sizes settle instead of swinging.
        const int step = std::clamp(static_cast<int>(std::lround((band.aim - percent) / 4)), -5, 5);
        // A level won too seldom gets more deck cards, one won too often fewer. A middle level won
        // at 84 percent gives (70 - 84) / 4 = -3.5, rounded to -4, so a deck of 24 becomes 20.
        // This step does not go below six cards.
        int deck = std::max(6, description.deck + (step == 0 ? (percent < band.low ? 1 : -1) : step));
        if (!description.teach.empty()) deck = std::min(deck, LongestTeachingDeck(rate->second.first));
        // lineNumber counts from 1, the vector from 0.
        std::string& line = lines[static_cast<std::size_t>(description.lineNumber - 1)];
        // The word boundary keeps a longer key that merely ends in deck from being changed.
        line = std::regex_replace(line, std::regex(R"(\bdeck=\d+)"), fmt::format("deck={}", deck));
        ++moved;
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    // Replaces the file that was read, so the next tuning starts from these sizes; it needs fresh
    // rates to go with them.
    WriteFile(descriptionsFile, out);
    fmt::print("{} deck sizes moved\n", moved);
    return 0;
}

}  // namespace

// The try covers the whole body, so whatever standard exception a command throws ends as one
// printed line. The exit code is 0 for success, 1 for faults or an exception, and 2 for a command
// line that fits no usage.
int main(int count, char** words) try {
    const std::span<char*> arguments(words + 1, words + count);
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "write" && (arguments.size() == 3 || arguments.size() == 4)) {
        // Without a fourth argument the drafts path is empty, which Write takes as no drafts.
        return Write(arguments[1], arguments[2], arguments.size() == 4 ? arguments[3] : "");
    }
    // Needs the output and at least one level; everything after the output is taken as a level
    // file.
    if (command == "sheet" && arguments.size() >= 3) return Sheet(arguments[1], arguments.subspan(2));
    if (command == "plot" && arguments.size() == 3) return Plot(arguments[1], arguments[2]);
    if (command == "tune" && arguments.size() == 3) return Tune(arguments[1], arguments[2]);
    fmt::print(stderr, "{}\n", kUsage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "lay-levels: {}\n", error.what());
    return 1;
}
