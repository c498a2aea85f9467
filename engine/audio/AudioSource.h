#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "platform/Audio.h"

namespace engine {

using AudioClip = std::shared_ptr<platform::Sound>;

/// Plays one clip at a time, in real time whatever the time scale. It counts that time by frames and never asks the
/// device, so a headless run repeats exactly. A source that is not running is silent.
///
/// Fields: volume, loop.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const AudioClip& Clip() const { return m_clip; }
    /// Stops what is playing.
    void SetClip(AudioClip clip);
    bool IsLooping() const { return m_loop; }
    /// Holds from the next time that the clip is started.
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    void Play(float delay = 0);
    void Stop();
    /// True from `Play` on, through its delay, until the clip ends.
    bool IsPlaying() const { return m_phase != Phase::Silent; }

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    enum class Phase { Silent, Waiting, Sounding };

    void Enter(Phase phase, double seconds);
    void StartVoice();
    void ApplyVolume();

    AudioClip m_clip;
    float m_volume = 1;
    bool m_loop = false;

    std::unique_ptr<platform::Voice> m_voice;
    Phase m_phase = Phase::Silent;
    double m_phaseTimeLeft = 0;
    std::int64_t m_phaseFirstFrame = 0;
};

}  // namespace engine
