/*
 * Renders each sound of a recipe by playing its layers, finishing them one by one, mixing them and
 * finishing the mix in the same way. The sounds are made in parallel and held in memory, then
 * written in recipe order on the calling thread.
 */
#include "tools/bake/Sounds.h"

#include "tools/bake/Attributes.h"
#include "tools/bake/Failure.h"
#include "tools/bake/Notes.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Studio.h"

namespace bake {
namespace {

using engine::DataNode;

constexpr double kLoudness = -20;
/// About as long as the ear takes to judge how loud a short sound is.
constexpr double kLoudnessSeconds = 0.1;
constexpr double kHighestPeak = -4;
/// SoX clips between effects, so what goes in leaves room for a boost or an echo.
constexpr double kPeakBeforeEffects = -18;
constexpr double kMaxSoundGain = 3;
constexpr double kMaxLayerGain = 24;
constexpr double kMinGain = -60;
constexpr double kLatestStart = 30;
constexpr double kDefaultBeat = 0.1;
constexpr double kShortestBeat = 0.001;
constexpr double kLongestBeat = 10;
constexpr int kInstrumentCount = 128;

int ReadInstrument(const DataNode& layer) {
    if (layer.Get("instrument") == "drums") return kDrums;
    return static_cast<int>(ReadNumber(layer, "instrument", 0, 0, kInstrumentCount - 1));
}

// Gives the bare wave of a layer. The attributes `gain`, `effects` and `at` are allowed here but
// applied later, by Finish and MakeSound.
Wave Play(const DataNode& layer) {
    if (layer.name == "synth") {
        AllowAttributes(layer, {"at", "gain", "effects"});
        return Synthesize(layer.text);
    }
    if (layer.name != "notes") throw Failure(layer, fmt::format("<{}> is neither <notes> nor <synth>", layer.name));
    AllowAttributes(layer, {"at", "gain", "effects", "instrument", "beat"});
    const double beat = ReadNumber(layer, "beat", kDefaultBeat, kShortestBeat, kLongestBeat);
    Wave wave = PlayMidi(ToMidi(ParseNotes(layer.text), ReadInstrument(layer), beat), Room::Dry);
    // Finish trims only after the effects, so this cut keeps the tail of the notes away from them;
    // SoX's `reverse`, for one, would put that tail first.
    wave.TrimEnd();
    return wave;
}

/// Layers are levelled like whole sounds, so that `gain` means the same whichever instrument or waveform plays.
Wave Finish(Wave wave, const DataNode& element, double maxGain) {
    wave.Level(kLoudness, kLoudnessSeconds, kPeakBeforeEffects);
    wave = ApplyEffects(wave, element.Get("effects"));
    wave.TrimEnd();
    // Effects can change the loudness, hence the second levelling. The gain has to follow it, or
    // it would be levelled away again.
    wave.Level(kLoudness, kLoudnessSeconds, kHighestPeak);
    wave.Amplify(ReadNumber(element, "gain", 0, kMinGain, maxGain));
    return wave;
}

std::string MakeSound(const DataNode& sound) {
    AllowAttributes(sound, {"name", "gain", "effects"});
    Wave mix;
    for (const DataNode& layer : sound.children) {
        // A layer may gain far more than a whole sound, because the mix is levelled once more. For
        // the sound itself nothing follows: its peak limit of -4 and top gain of 3 add up to -1.
        const Wave wave = Blaming(layer, [&] { return Finish(Play(layer), layer, kMaxLayerGain); });
        mix.Mix(wave, ReadNumber(layer, "at", 0, 0, kLatestStart));
    }
    return Blaming(sound, [&] { return EncodeWav(Finish(mix, sound, kMaxSoundGain)); });
}

}  // namespace

void BakeSounds(Job& job) {
    const std::vector<DataNode> sounds = job.ReadExpanded().children;
    UniqueNames names;
    // Element names and duplicates are checked for the whole recipe before the costly rendering
    // starts.
    for (const DataNode& sound : sounds) {
        if (sound.name != "sound") throw Failure(sound, fmt::format("<{}> must be inside a <sound>", sound.name));
        names.Add(sound);
    }
    std::vector<std::string> files(sounds.size());
    // If any sound fails, ParallelFor throws after its threads are done, and the loop below writes
    // nothing.
    ParallelFor(sounds.size(), [&](size_t index) { files[index] = MakeSound(sounds[index]); });
    for (size_t index = 0; index < sounds.size(); ++index) {
        job.Write(fmt::format("sounds/{}.wav", ReadName(sounds[index])), files[index]);
    }
}

}  // namespace bake
