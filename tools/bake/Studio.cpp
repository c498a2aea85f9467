#include "tools/bake/Studio.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/data/Words.h"
#include "tools/bake/Files.h"
#include "tools/bake/Program.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// SoX would go on for ever with a `synth` that has no length.
constexpr int kLongestEffectSeconds = 60;

void AddWords(Command& command, std::string_view words) {
    for (const std::string_view word : engine::SplitWords(words)) command.emplace_back(word);
}

void AddRawFile(Command& command, std::string file) {
    AddWords(command, fmt::format("-t f32 -r {} -c {}", Wave::kRate, Wave::kChannels));
    command.push_back(std::move(file));
}

Wave ReadRaw(const std::string& file) {
    const std::string bytes = ReadFile(file);
    Wave wave{std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty()) throw std::runtime_error("there is nothing to hear");
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

/// Repeatable noise and no dither: the same recipe always gives the same bytes.
Command SoxCommand() {
    return {"sox", "-R", "-D"};
}

Command SoxReading(const Wave& wave, const ScratchFolder& scratch) {
    WriteFile(scratch / "in",
              {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    Command command = SoxCommand();
    AddRawFile(command, scratch / "in");
    return command;
}

Wave RunEffects(Command command, std::string_view effects, const ScratchFolder& scratch) {
    AddRawFile(command, scratch / "out");
    // SoX takes every word before the first effect that it knows for a file name, so one that does nothing leads.
    AddWords(command, fmt::format("pad 0 {} trim 0 {}", effects, kLongestEffectSeconds));
    try {
        RunProgram(std::move(command));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("in '{}': {}", engine::TrimSpace(effects), error.what()));
    }
    Wave wave = ReadRaw(scratch / "out");
    if (wave.Seconds() >= kLongestEffectSeconds) throw std::runtime_error("the sound does not end");
    return wave;
}

std::string Encode(const Wave& wave, std::string_view format) {
    const ScratchFolder scratch;
    Command command = SoxReading(wave, scratch);
    AddWords(command, format);
    command.push_back(scratch / "out");
    RunProgram(std::move(command));
    return ReadFile(scratch / "out");
}

}  // namespace

Wave PlayMidi(std::string_view midi, Room room) {
    const ScratchFolder scratch;
    WriteFile(scratch / "in.mid", midi);
    // An empty configuration file keeps the user's own settings out.
    Command command;
    AddWords(command, fmt::format("fluidsynth -n -i -q -f /dev/null -C 0 -R {} -r {} -T raw -O float -E cpu -F",
                                  room == Room::Reverberant ? 1 : 0, Wave::kRate));
    command.insert(command.end(), {scratch / "out", kSoundFont, scratch / "in.mid"});
    RunProgram(std::move(command));
    return ReadRaw(scratch / "out");
}

Wave Synthesize(std::string_view line) {
    // In mono, since SoX would hand each further waveform of the line to another channel.
    Command command = SoxCommand();
    AddWords(command, fmt::format("-r {} -c 1 -n", Wave::kRate));
    return RunEffects(std::move(command), fmt::format("synth {}", line), ScratchFolder());
}

Wave ApplyEffects(const Wave& wave, std::string_view effects) {
    if (effects.empty()) return wave;
    const ScratchFolder scratch;
    return RunEffects(SoxReading(wave, scratch), effects, scratch);
}

std::string EncodeWav(const Wave& wave) {
    return Encode(wave, "-t wav -e signed -b 16");
}

std::string EncodeOgg(const Wave& wave) {
    return Encode(wave, "-t ogg -C 4");
}

}  // namespace bake
