#pragma once

#include <string>
#include <vector>

#include "core/app/PerRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/Values.h"

enum class MusicTrack {
    DEFAULT,  ///< The next theme of the shuffle.
    THEME_1,
    THEME_2,
    THEME_3,
    CIRCUS_START,
};

template <>
inline constexpr std::string_view engine::kEnumNames<MusicTrack> = "DEFAULT THEME_1 THEME_2 THEME_3 CIRCUS_START";

/// Plays the themes in shuffled order on its object's audio source, with a silence between them. Two levels shape the
/// volume: the player's switch, and a fade that dialogs and scenes use to make room for themselves.
class MusicManager : public engine::Component {
public:
    /// None until a board has been active.
    static MusicManager* Instance();

    void Update() override;

    void StartMusic(MusicTrack musicTrack);
    void StopMusic();
    /// `time` is what the fade would take from full volume to silence, or back.
    void FadeDownMusicVolume(float time, float fadeDownValue);
    void FadeUpMusicVolume(float time);

    const std::string& PlayedMusicFileName() const { return m_playedMusicFileName; }

private:
    void Init();
    void UpdateVolume(float delta);
    void ApplyVolume();
    void PlayMusic(MusicTrack musicTrack);
    void PlayNextTheme();
    void ChangeOverTo(const std::string& fileName);
    void StartClip();

    static inline engine::Ref<MusicManager>& m_instance = PerRun<engine::Ref<MusicManager>>();

    engine::Ref<engine::AudioSource> m_audioSourse;
    bool m_inited = false;

    std::string m_playedMusicFileName;
    std::vector<std::string> m_allMusicFileNames;
    /// The themes still to play, in their order.
    std::vector<std::string> m_usedMusicFileNames;
    /// Time left of the clip; it goes negative in the silence after it.
    float m_audioClipTime = 0;
    /// Runs while the old track fades out to give way to a named one.
    engine::Tween m_changeOver;

    // The player's switch.
    float m_needMusicVolumeMult2 = 1;
    float m_musicVolumeMult2 = 1;
    // The fade.
    float m_needMusicVolumeMult = 1;
    float m_musicVolumeMult = 1;
    float m_musicVolumeChangeVolumeTime = 1;

    float m_globalMusicVolumeMult = 0.5f;
};
