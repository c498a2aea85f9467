#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/PerRun.h"
#include "engine/audio/AudioSource.h"

/// Plays short effects on a small pool of audio sources: those of its own object.
class SoundsManager : public engine::Component {
public:
    /// None until it has set itself up.
    static SoundsManager* Instance();

    void Update() override;

    /// Plays "sounds/" + `soundName`, and returns the source so that the caller can fade or stop it. An effect that
    /// finds every source busy is dropped.
    engine::AudioSource* PlaySound(std::string_view soundName, float delay = 0, bool needLoop = false);
    void SetVolume(float volumeValue);

    /// A source that is faded to 0 stops.
    void SmoothChangeSoundVolume(engine::AudioSource* source, float volumeTo, float time);
    void SmoothStopSound(engine::AudioSource* source, float time);
    void SmoothPlaySound(engine::AudioSource* source, float time);
    void StopSoundAfter(engine::AudioSource& source, float time);
    /// A safety net for a change of boards: whoever starts a loop should have stopped it.
    void StopAllLoopedSounds();

private:
    void Init();
    const engine::AudioClip& GetClip(std::string_view soundName);
    engine::AudioSource* FindFreeSource() const;

    static inline engine::Ref<SoundsManager>& m_instance = PerRun<engine::Ref<SoundsManager>>();

    std::vector<engine::Ref<engine::AudioSource>> m_audioSourses;
    std::map<std::string, engine::AudioClip, std::less<>> m_loadedAudioClips;
    /// Owns the fades and stops of the effect that a source is playing, so that none of them reaches its next one.
    std::map<const engine::AudioSource*, engine::Lifetime> m_effectLifetimes;
    bool m_inited = false;
};

/// Plays an effect once, at once. Before the manager is set up it does nothing.
void PlaySound(std::string_view soundName);
