#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace platform {
class Sound;
}

namespace engine {

using AudioClip = std::shared_ptr<platform::Sound>;

/// Plays one clip at a time, in real time whatever the time scale.
///
/// Fields: volume, loop.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const AudioClip& Clip() const;
    void SetClip(AudioClip clip);
    bool IsLooping() const;
    void SetLoop(bool loop);
    float Volume() const;
    void SetVolume(float volume);

    void Play(float delay = 0);
    void Stop();
    /// True from `Play` on, through its delay, until the clip ends.
    bool IsPlaying() const;
};

}  // namespace engine
