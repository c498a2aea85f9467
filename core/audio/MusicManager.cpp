/*
 * Update drives the music frame by frame: it waits for an active board, sets the manager up once,
 * moves the volume toward its targets and counts down the clip's time. When the silence after a
 * clip is over, the next theme of the shuffle starts at once. A named track instead goes through a
 * change-over, which fades the old one out first. Both ways store the file name before StartClip,
 * which loads whatever name is stored.
 */
#include "core/audio/MusicManager.h"

#include "core/app/GameApp.h"
#include "core/board/LoadingBoard.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Shuffle.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace {

constexpr float kSilenceBetweenThemes = 5;
constexpr float kThemeFadeInTime = 5;
constexpr float kChangeOverFadeOutTime = 1;
constexpr float kChangeOverFadeInTime = 1.5f;
constexpr float kSwitchFadeTime = 2;

std::string FileNameOf(MusicTrack track) {
    switch (track) {
        case MusicTrack::THEME_1: return "music/theme_1";
        case MusicTrack::THEME_2: return "music/theme_2";
        case MusicTrack::THEME_3: return "music/theme_3";
        case MusicTrack::CIRCUS_START: return "music/circus_start";
        case MusicTrack::DEFAULT: break;
    }
    myassert(false, "no such music track");
    return FileNameOf(MusicTrack::THEME_1);
}

/// One frame's step of a level that takes `fullTime` to move by 1.
float StepToward(float level, float target, float delta, float fullTime) {
    // A fade without a duration jumps to its target, which also avoids a division by zero.
    if (fullTime <= 0) return target;
    const float step = delta / fullTime;
    // Lands exactly on the target once it is within a step. The time is for a full move of 1, so
    // with a time of 1 second a fade from 1 to 0.2 takes 0.8 seconds.
    return std::clamp(target, level - step, level + step);
}

}  // namespace

ENGINE_COMPONENT(MusicManager);

MusicManager* MusicManager::Instance() {
    return m_instance;
}

void MusicManager::Update() {
    const BaseBoard* board = Globals::gGameApp ? App().GetActiveBoard() : nullptr;
    if (!board) return;
    // Comes before the check for the loading board, so that the manager can already be reached
    // while that board is up. Themes and fades wait until it has gone.
    if (!m_inited) Init();
    if (board == App().m_loadingBoard.Get()) return;

    const float delta = engine::Time().Delta();
    UpdateVolume(delta);
    m_audioClipTime -= delta;
    // The time left starts at 0, so the first theme comes after 5 seconds. A change-over holds the
    // shuffle back, as its own clip is about to start.
    if (m_audioClipTime <= -kSilenceBetweenThemes && !m_changeOver.IsRunning()) PlayNextTheme();
}

void MusicManager::Init() {
    m_inited = true;
    m_instance = this;
    m_audioSourse = &GetObject().GetOrAdd<engine::AudioSource>();
    // Level and target start out equal, so the player's setting applies without a fade.
    m_musicVolumeMult2 = m_needMusicVolumeMult2 = Profile().m_musicVolume;
    ApplyVolume();
    for (const MusicTrack theme : {MusicTrack::THEME_1, MusicTrack::THEME_2, MusicTrack::THEME_3}) {
        m_allMusicFileNames.push_back(FileNameOf(theme));
    }
}

void MusicManager::UpdateVolume(float delta) {
    m_needMusicVolumeMult2 = Profile().m_musicVolume;
    // Comparing floats exactly works here because StepToward ends on the target itself.
    if (m_musicVolumeMult == m_needMusicVolumeMult && m_musicVolumeMult2 == m_needMusicVolumeMult2) return;
    m_musicVolumeMult = StepToward(m_musicVolumeMult, m_needMusicVolumeMult, delta, m_musicVolumeChangeVolumeTime);
    m_musicVolumeMult2 = StepToward(m_musicVolumeMult2, m_needMusicVolumeMult2, delta, kSwitchFadeTime);
    ApplyVolume();
}

void MusicManager::ApplyVolume() {
    // With the switch at 1 and a fade at 0.2, the source plays at 0.5 * 1 * 0.2 = 0.1.
    m_audioSourse->SetVolume(m_globalMusicVolumeMult * m_musicVolumeMult2 * m_musicVolumeMult);
}

void MusicManager::FadeDownMusicVolume(float time, float fadeDownValue) {
    // Sets just the target and the pace; UpdateVolume does the moving.
    m_needMusicVolumeMult = fadeDownValue;
    m_musicVolumeChangeVolumeTime = time;
}

void MusicManager::FadeUpMusicVolume(float time) {
    m_needMusicVolumeMult = 1;
    m_musicVolumeChangeVolumeTime = time;
}

void MusicManager::StartMusic(MusicTrack musicTrack) {
    PlayMusic(musicTrack);
}

void MusicManager::StopMusic() {
    m_audioSourse->Stop();
}

void MusicManager::PlayMusic(MusicTrack musicTrack) {
    if (musicTrack == MusicTrack::DEFAULT) return PlayNextTheme();

    const std::string fileName = FileNameOf(musicTrack);
    // A theme asked for by name leaves the current round, so the shuffle does not soon repeat it.
    std::erase(m_usedMusicFileNames, fileName);
    // A change-over counts as playing, so asking again for the same track does not start its fade
    // anew.
    const bool isPlaying = m_audioSourse->IsPlaying() || m_changeOver.IsRunning();
    if (fileName != m_playedMusicFileName || !isPlaying) ChangeOverTo(fileName);
}

void MusicManager::ChangeOverTo(const std::string& fileName) {
    m_playedMusicFileName = fileName;
    FadeDownMusicVolume(kChangeOverFadeOutTime, 0);
    // Drops the start of a track that was asked for moments ago and has now been replaced.
    m_changeOver.Cancel();
    m_changeOver = After(kChangeOverFadeOutTime, [this] {
        StartClip();
        FadeUpMusicVolume(kChangeOverFadeInTime);
    });
}

void MusicManager::PlayNextTheme() {
    const std::string previous = m_playedMusicFileName;
    // Draws again when a new round begins with the theme that ended the last one: after theme 1,
    // an order of 1, 3, 2 goes straight to 3. The loop ends because the list holds more than one
    // name.
    while (m_playedMusicFileName == previous) {
        if (m_usedMusicFileNames.empty()) m_usedMusicFileNames = CommonFunctions::ShuffleList(m_allMusicFileNames);
        m_playedMusicFileName = m_usedMusicFileNames.front();
        m_usedMusicFileNames.erase(m_usedMusicFileNames.begin());
    }
    m_changeOver.Cancel();
    StartClip();
    FadeUpMusicVolume(kThemeFadeInTime);
}

void MusicManager::StartClip() {
    const engine::AudioClip clip = engine::Resources().LoadSound(m_playedMusicFileName);
    // A missing track counts as an empty one, so that the next is not tried in every frame.
    m_audioClipTime = clip ? static_cast<float>(clip->Seconds()) : 0;
    if (!myassert(clip != nullptr, m_playedMusicFileName + " not found")) return;
    m_audioSourse->SetClip(clip);
    m_audioSourse->Play();
}
