#include "tools/bake/Music.h"

#include <cstdio>

#include "engine/data/Words.h"
#include "tools/bake/Failure.h"
#include "tools/bake/Program.h"
#include "tools/bake/Studio.h"

namespace bake {
namespace {

/// Over the whole piece; well under the sounds, which have to be heard through it.
constexpr double kLoudness = -26;
constexpr double kHighestPeak = -3;

/// abc2midi carries on after a mistake and ends as if all were well; only what it prints tells.
void CheckMessages(std::string_view printed, const std::string& file) {
    for (const std::string_view message : engine::SplitWords(printed, "\n")) {
        const bool isError = message.starts_with("Error");
        if (!isError && !message.starts_with("Warning")) continue;
        int line = 1;
        std::sscanf(std::string(message).c_str(), "%*s in line-char %d", &line);
        const std::string_view problem = engine::TrimSpace(message.substr(message.find(':') + 1));
        if (isError) throw Failure(file, line, problem);
        engine::LogWarning("{}:{}: {}", file, line, problem);
    }
}

}  // namespace

void BakeMusic(Job& job) {
    const ScratchFolder scratch;
    const std::string file = job.Use(job.Source());
    CheckMessages(RunProgram({"abc2midi", fs::absolute(file), "-o", scratch / "tune.mid"}), file);
    if (!fs::exists(scratch / "tune.mid")) throw Failure(file, 1, "there is no tune");

    Wave wave = PlayMidi(ReadFile(scratch / "tune.mid"), Room::Reverberant);
    wave.TrimEnd();
    wave.Level(kLoudness, wave.Seconds(), kHighestPeak);
    job.Write(job.Stem() + ".ogg", EncodeOgg(wave));
}

}  // namespace bake
