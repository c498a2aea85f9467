#pragma once

// What picture and sound files say about themselves, read without decoding them.

#include <optional>
#include <string_view>

#include "platform/Graphics.h"

namespace platform {

struct SoundHeader {
    double seconds = 0;
    bool isMusic = false;
};

/// For PNG and JPEG.
std::optional<Size> ReadPictureSize(std::string_view bytes);
/// For WAV, and for Ogg Vorbis, which is music.
std::optional<SoundHeader> ReadSoundHeader(std::string_view bytes);

}  // namespace platform
