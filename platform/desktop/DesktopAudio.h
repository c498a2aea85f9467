#pragma once

#include "platform/Audio.h"

namespace platform {

class Mixer;

/// Sound through SDL_mixer. It can be used before the device is open, and without one, in silence.
class DesktopAudio : public Audio {
public:
    DesktopAudio();

    std::shared_ptr<Sound> Decode(std::string bytes) override;
    std::unique_ptr<Voice> Play(std::shared_ptr<Sound> sound, float volume, bool loop) override;

    /// Takes a while. The voices that exist by then begin to play.
    void OpenDevice();
    void SetPaused(bool paused);

private:
    /// Shared with sounds and voices, which must be freed before the device is closed.
    std::shared_ptr<Mixer> m_mixer;
};

}  // namespace platform
