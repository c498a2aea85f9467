#pragma once

#include <string>
#include <string_view>
#include <vector>

// The note notation of sound recipes (see docs/formats.md).
namespace bake {

/// Times are in beats.
struct Note {
    int key = 0;
    int velocity = 0;
    double start = 0;
    double length = 0;

    bool operator==(const Note&) const = default;
};

/// Reads steps such as "C5 E5:2 r G5+C6:4@60". Throws at one that makes no sense.
std::vector<Note> ParseNotes(std::string_view text);

/// Stands for the percussion kit among the General MIDI instruments 0 to 127.
inline constexpr int kDrums = -1;

std::string ToMidi(const std::vector<Note>& notes, int instrument, double secondsPerBeat);

}  // namespace bake
