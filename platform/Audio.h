#pragma once

#include <memory>
#include <string>

namespace platform {

/// A sound effect or a piece of music, ready to play.
class Sound {
public:
    virtual ~Sound() = default;
    virtual double Seconds() const = 0;
};

/// One playing sound, which stops when this object goes. The engine keeps its own time, so nothing is asked back.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetVolume(float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    /// WAV is decoded at once; Ogg Vorbis is music and streams, one piece at a time. Null when the bytes are neither.
    virtual std::shared_ptr<Sound> Decode(std::string bytes) = 0;
    /// Never null, even when nothing can be heard.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<Sound> sound, float volume, bool loop) = 0;
};

}  // namespace platform
