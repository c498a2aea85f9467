/*
 * Reads the note notation into timed notes and writes those as a MIDI file with a single track.
 * Parsing cuts the suffixes off a step, then turns its pitches into keys that start together; the
 * step's length moves the time on. Writing turns notes into press and release events, sorts them
 * by tick and stores the gaps between them, with the tempo already worked into the ticks.
 */
#include "tools/bake/Notes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/data/Words.h"

namespace bake {
namespace {

constexpr int kDefaultVelocity = 96;
constexpr int kMaxMidiValue = 127;
constexpr double kShortestStep = 0.01;
constexpr double kLongestStep = 100;

constexpr int kTicksPerQuarter = 1000;
constexpr int kTicksPerSecond = 2 * kTicksPerQuarter;  // A file without a tempo plays two quarters a second.
constexpr int kRingOutTicks = 2 * kTicksPerSecond;
constexpr int kDrumChannel = 9;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xc0;

double InRange(std::optional<double> number, double least, double most, std::string_view step) {
    if (!number || *number < least || *number > most) throw std::runtime_error(fmt::format("'{}' is no note", step));
    return *number;
}

/// "F#4", "Bb3" or a key number; middle C is C4 and 60.
std::optional<double> ParsePitch(std::string_view pitch) {
    // The index of a letter is its semitone, and the dots hold the places of the black keys. F#4
    // gives (4 + 1) * 12 + 5 + 1 = 66, and Bb3 gives (3 + 1) * 12 + 11 - 1 = 58.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const size_t semitone = pitch.starts_with('.') ? kOctave.npos : kOctave.find(pitch[0]);
    if (semitone == kOctave.npos) return engine::ToNumber(pitch);
    pitch.remove_prefix(1);
    const int accidental = pitch.starts_with('#') ? 1 : pitch.starts_with('b') ? -1 : 0;
    const std::optional<double> octave = engine::ToNumber(pitch.substr(accidental == 0 ? 0 : 1));
    if (!octave) return std::nullopt;
    return (*octave + 1) * kOctave.size() + static_cast<int>(semitone) + accidental;
}

/// Cuts `mark` and the number after it off the end of `text`.
std::optional<double> TakeSuffix(std::string_view& text, char mark, double fallback) {
    const size_t at = text.find(mark);
    if (at == text.npos) return fallback;
    const std::optional<double> number = engine::ToNumber(text.substr(at + 1));
    text = text.substr(0, at);
    return number;
}

std::string Bytes(std::initializer_list<int> values) {
    // Each int is cut to its low eight bits, so callers can pass shifted values unmasked.
    return {values.begin(), values.end()};
}

/// Seven bits a byte, the highest first; all bytes but the last have their top bit set.
std::string VariableLength(int value) {
    // 200 is 0x48 with 1 left over, and becomes 0x81 0x48. The value must not be negative, or the
    // shifting would never reach 0.
    std::string bytes = Bytes({value & 0x7f});
    while ((value >>= 7) != 0) bytes.insert(0, Bytes({0x80 | (value & 0x7f)}));
    return bytes;
}

std::string Chunk(const std::string& type, const std::string& content) {
    const int size = static_cast<int>(content.size());
    return type + Bytes({size >> 24, size >> 16, size >> 8, size}) + content;
}

}  // namespace

std::vector<Note> ParseNotes(std::string_view text) {
    std::vector<Note> notes;
    double time = 0;
    for (const std::string_view step : engine::SplitWords(text)) {
        std::string_view pitches = step;
        // The velocity comes last in a step and has to be cut first: cutting "C6:4@60" at the
        // colon would leave "4@60" as the length.
        const double velocity = InRange(TakeSuffix(pitches, '@', kDefaultVelocity), 1, kMaxMidiValue, step);
        const double length = InRange(TakeSuffix(pitches, ':', 1), kShortestStep, kLongestStep, step);
        for (const std::string_view pitch : engine::SplitWords(pitches, "+")) {
            if (pitch == "r") continue;
            const double key = InRange(ParsePitch(pitch), 0, kMaxMidiValue, step);
            notes.push_back({static_cast<int>(key), static_cast<int>(velocity), time, length});
        }
        time += length;
    }
    return notes;
}

std::string ToMidi(const std::vector<Note>& notes, int instrument, double secondsPerBeat) {
    // A velocity of 0 releases the key, and so sorts before the next stroke of the same moment.
    struct Event {
        int tick, velocity, key;
        auto operator<=>(const Event&) const = default;
    };
    const auto toTick = [&](double beats) {
        // Rounding absolute times keeps errors from adding up. At 0.5 seconds a beat, beat 1.5 is
        // tick 1500.
        return static_cast<int>(std::lround(beats * secondsPerBeat * kTicksPerSecond));
    };
    std::vector<Event> events;
    for (const Note& note : notes) {
        const int start = toTick(note.start);
        events.push_back({start, note.velocity, note.key});
        // At least one tick long, or the release would sort before its own stroke and leave the
        // key down.
        events.push_back({std::max(toTick(note.start + note.length), start + 1), 0, note.key});
    }
    std::ranges::sort(events);

    const int channel = instrument == kDrums ? kDrumChannel : 0;
    std::string track = Bytes({0, kProgramChange | channel, std::max(instrument, 0)});
    int now = 0;
    for (const Event& event : events) {
        track += VariableLength(event.tick - now) + Bytes({kNoteOn | channel, event.key, event.velocity});
        now = event.tick;
    }
    const std::string endOfTrack = Bytes({0xff, 0x2f, 0});
    const std::string oneTrackHeader = Bytes({0, 0, 0, 1, kTicksPerQuarter >> 8, kTicksPerQuarter & 0xff});
    // The end comes 4000 ticks, or two seconds, after the last event, so that the last notes can
    // fade.
    return Chunk("MThd", oneTrackHeader) + Chunk("MTrk", track + VariableLength(kRingOutTicks) + endOfTrack);
}

}  // namespace bake
