/*
 * Lets a text script play the game, one command a line, with a line of JSON in answer. RunScript
 * splits a line into Words, RunCommand finds the handler in kCommands, and the handler takes its
 * arguments off the line in order, acts through the Driver and adds what it has to report to the
 * answer. A handler signals trouble by throwing a Failure; that becomes an answer with ok set to
 * false, and the script goes on with the next line.
 */
#include "tools/playtest/Commands.h"

#include <unistd.h>

#include <bit>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/State.h"
#include "tools/playtest/bot/Bot.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kMegabyte = 1024.0 * 1024.0;

/// The words of one command line.
class Words {
public:
    explicit Words(const std::string& line) : m_stream(line) {}

    // Gives an empty string at the end of the line and does not throw; RunScript knows blank lines
    // by that.
    std::string Next() {
        std::string word;
        m_stream >> word;
        return word;
    }

    // Takes all that is left with its inner spaces, so text and file names need no quotes. Leading
    // spaces are dropped.
    std::string Rest() {
        std::string rest;
        std::getline(m_stream >> std::ws, rest);
        if (rest.empty()) throw Failure("an argument is missing");
        return rest;
    }

    double Number() {
        double number = 0;
        if (!(m_stream >> number)) throw Failure("a number is missing");
        return number;
    }

    // Takes x off the line first, then y; if either is missing, Number throws.
    engine::Vec2 Pixel() {
        const double x = Number();
        return {x, Number()};
    }

    // Tells a position from a name without taking anything but spaces off the line. "tap 400 300"
    // is a position; "tap 12/button" and "tap 2_cards" are names, since an underscore or slash
    // anywhere in the line rules a position out. At the end of the line it is false.
    bool AtNumber() {
        return std::isdigit((m_stream >> std::ws).peek()) && m_stream.str().find_first_of("_/") == std::string::npos;
    }

private:
    std::istringstream m_stream;
};

void Tap(Driver& driver, Words& words, Json&) {
    if (words.AtNumber()) {
        driver.Tap(driver.FromPixel(words.Pixel()));
    } else {
        driver.Tap(words.Rest());
    }
}

// Each point is read in a statement of its own, because C++ does not fix the order in which a
// call's arguments are evaluated. "drag 100 200 300 400 0.5" goes from 100, 200 to 300, 400 in
// half a second.
void Drag(Driver& driver, Words& words, Json&) {
    const engine::Vec2 from = driver.FromPixel(words.Pixel());
    const engine::Vec2 to = driver.FromPixel(words.Pixel());
    driver.Drag(from, to, words.Number());
}

void PressKey(Driver& driver, Words& words, Json&) {
    using enum platform::Key;
    static const std::map<std::string, platform::Key> keys = {
        {"escape", Escape}, {"enter", Enter}, {"backspace", Backspace}, {"delete", Delete},
        {"left", Left},     {"right", Right}, {"home", Home},           {"end", End},
        {"f9", F9},         {"f12", F12},     {"grave", Grave},         {"`", Grave},
    };
    std::string name = words.Next();
    // Makes the names case-blind. The parameter is unsigned because tolower is undefined for
    // negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (!keys.contains(name)) throw Failure("no key is named " + name);
    driver.PressKey(keys.at(name));
}

void ListObjects(Driver& driver, Words&, Json& answer) {
    Json& objects = answer["objects"] = Json::array();
    for (const engine::Object* object : VisibleObjects()) {
        const auto* label = object->Get<engine::Label>();
        const bool isButton = object->Get<engine::Button>();
        // Keeps buttons, even those without text, and labels that show some.
        if (!isButton && (!label || label->Text().empty())) continue;

        const engine::Rect rect = object->WorldRect();
        // In the world y grows upwards, in pixels downwards, so the top left corner is the least x
        // with the greatest y. The opposite corner minus this one gives a positive width and
        // height.
        const engine::Vec2 corner = driver.ToPixel({rect.min.x, rect.max.y});
        const engine::Vec2 size = driver.ToPixel({rect.max.x, rect.min.y}) - corner;
        objects.push_back({
            {"path", object->Path()},
            {"kind", isButton ? "button" : "label"},
            {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}},
            {"text", label ? label->Text() : ""},
        });
    }
}

// The system counts memory in pages here, and the second number is the resident part: 25600 pages
// of 4096 bytes make 100 megabytes. If the file cannot be read the result is 0.
double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kMegabyte;
}

void ReportStats(Driver& driver, Words&, Json& answer) {
    // Taking the figures resets them, so each answer covers the frames since the last one.
    // Textures, objects and memory below are those of this moment.
    const FrameStats stats = driver.TakeStats();
    answer["frames"] = stats.frames;
    answer["frame_ms_mean"] = stats.meanMs;
    answer["frame_ms_p99"] = stats.p99Ms;
    answer["frame_ms_max"] = stats.maxMs;
    answer["draw_calls_max"] = stats.maxDrawCalls;
    answer["texture_mb"] = static_cast<double>(driver.Device().GetGraphics().TextureBytes()) / kMegabyte;
    answer["objects"] = engine::Scene().ObjectCount();
    answer["resident_mb"] = ResidentMegabytes();
}

void Autoplay(Driver& driver, Words& words, Json&) {
    const std::string goal = words.Next();
    if (goal == "table") {
        bot::PlayToTable(driver);
    } else if (goal == "levels") {
        // This goal alone takes a number, as in "autoplay levels 5".
        bot::WinLevels(driver, static_cast<int>(words.Number()));
    } else if (goal == "story") {
        bot::FinishStory(driver);
    } else if (goal == "step") {
        bot::AdvanceStory(driver);
    } else {
        throw Failure("autoplay has no goal named " + goal);
    }
}

void Monkey(Driver& driver, Words& words, Json&) {
    // The time keeps a second monkey of the same run from repeating the first.
    RunMonkey(driver, words.Number(), driver.Seed() ^ std::bit_cast<std::uint64_t>(driver.Seconds()));
}

using Command = void (*)(Driver& driver, Words& words, Json& answer);

// A new command needs an entry here and nothing else. The handlers are plain function pointers, so
// a lambda in this table cannot capture anything.
const std::map<std::string, Command> kCommands = {
    {"wait", [](Driver& driver, Words& words, Json&) { driver.Wait(words.Number()); }},
    {"tap", Tap},
    {"drag", Drag},
    {"type", [](Driver& driver, Words& words, Json&) { driver.Type(words.Rest()); }},
    {"key", PressKey},
    {"away", [](Driver& driver, Words& words, Json&) { driver.Away(words.Number()); }},
    {"restart", [](Driver& driver, Words& words, Json&) { driver.Restart(words.Number()); }},
    {"shot", [](Driver& driver, Words& words, Json&) { driver.Shot(words.Rest()); }},
    {"objects", ListObjects},
    {"state", [](Driver& driver, Words&, Json& answer) { ReportState(driver, answer); }},
    {"stats", ReportStats},
    {"autoplay", Autoplay},
    {"monkey", Monkey},
};

Json RunCommand(Driver& driver, const std::string& name, Words& words) {
    Json answer = {{"ok", true}};
    // Fields that a handler filled in before it failed stay in the answer beside the error.
    // Exceptions other than Failure pass through and end the script.
    try {
        if (!kCommands.contains(name)) throw Failure("no command is named " + name);
        kCommands.at(name)(driver, words, answer);
    } catch (const Failure& failure) {
        answer["ok"] = false;
        answer["error"] = failure.what();
    }
    return answer;
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    // Starts the game before the first command, since some commands, such as shot, need a running
    // engine.
    driver.Frame();
    bool allWell = true;
    for (std::string line; std::getline(script, line);) {
        Words words(line);
        const std::string name = words.Next();
        // Blank lines and comments get no answer, so answers match commands and not line numbers.
        if (name.empty() || name.starts_with('#')) continue;

        const Json answer = RunCommand(driver, name, words);
        allWell &= answer["ok"].get<bool>();
        // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise
        // throw. endl flushes, so a program that waits for each answer gets it at once.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    // Errors that the game logged fail the script even if each command was answered with ok. They
    // are taken, and so cleared, whether or not a command failed.
    return driver.TakeErrors().empty() && allWell;
}

}  // namespace playtest
