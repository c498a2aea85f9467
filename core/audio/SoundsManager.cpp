/*
 * Plays effects on the audio sources found on its own object when it is set up, which happens in
 * the first Update after the game app exists. PlaySound looks up the clip, takes the first idle
 * source, and resets what the previous effect may have left on it. Fades and timed stops are bound
 * to the lifetime kept for that source, so they end with the effect they were made for.
 */
#include "core/audio/SoundsManager.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "table/tester/LevelTesterInfo.h"

using engine::AudioSource;

ENGINE_COMPONENT(SoundsManager);

SoundsManager* SoundsManager::Instance() {
    return m_instance;
}

void SoundsManager::Update() {
    if (!m_inited && Globals::gGameApp) Init();
}

void SoundsManager::Init() {
    m_inited = true;
    m_instance = this;
    for (const auto& component : GetObject().Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component.get())) m_audioSourses.emplace_back(source);
    }
    SetVolume(Profile().m_soundVolume);
}

AudioSource* SoundsManager::PlaySound(std::string_view soundName, float delay, bool needLoop) {
    // The tester plays many times faster than anyone could listen.
    if (Globals::gLevelTesterInfo.m_active) return nullptr;
    const engine::AudioClip& clip = GetClip(soundName);
    if (!myassert(clip != nullptr, std::string(soundName) + " sound not found")) return nullptr;
    AudioSource* source = FindFreeSource();
    if (!myassert(source != nullptr, "every audio source is busy")) return nullptr;

    // Comes before the source is set up again, or a stop still waiting from the last effect could
    // cut this one short.
    m_effectLifetimes[source].Renew();
    source->SetClip(clip);
    source->SetLoop(needLoop);
    // An earlier fade may have left the source at 0.
    source->SetVolume(Profile().m_soundVolume);
    source->Play(delay);
    return source;
}

const engine::AudioClip& SoundsManager::GetClip(std::string_view soundName) {
    // The first request adds an empty entry and fills it. A sound that was not found stays empty
    // and is looked for again next time. The reference returned stays valid, since a map does not
    // move its entries.
    engine::AudioClip& clip = m_loadedAudioClips[std::string(soundName)];
    if (!clip) clip = engine::Resources().LoadSound("sounds/" + std::string(soundName));
    return clip;
}

AudioSource* SoundsManager::FindFreeSource() const {
    const auto found = std::ranges::find_if_not(m_audioSourses, [](const auto& source) { return source->IsPlaying(); });
    return found == m_audioSourses.end() ? nullptr : found->Get();
}

void SoundsManager::SetVolume(float volumeValue) {
    for (AudioSource* source : m_audioSourses) source->SetVolume(volumeValue);
}

void SoundsManager::SmoothChangeSoundVolume(AudioSource* source, float volumeTo, float time) {
    if (!myassert(source != nullptr)) return;
    const engine::Ref<AudioSource> faded = source;
    const auto setVolume = [faded](float volume) {
        // The player's setting is read at each step, so a change during the fade is followed. With
        // a setting of 0.5, a fade to 0.4 ends at 0.2.
        if (faded && faded->IsPlaying()) faded->SetVolume(Profile().m_soundVolume * volume);
    };
    engine::Tween fade = engine::Tween::For(m_effectLifetimes[source]);
    fade.Value(source->Volume(), volumeTo, time, setVolume).OnComplete([faded, volumeTo] {
        // Stopping a silent source makes it idle again, so that FindFreeSource can hand it out.
        if (faded && volumeTo == 0) faded->Stop();
    });
}

void SoundsManager::SmoothStopSound(AudioSource* source, float time) {
    SmoothChangeSoundVolume(source, 0, time);
}

void SoundsManager::SmoothPlaySound(AudioSource* source, float time) {
    // A null source is left for the check in the next call to report.
    if (source) source->SetVolume(0);
    SmoothChangeSoundVolume(source, 1, time);
}

void SoundsManager::StopSoundAfter(AudioSource& source, float time) {
    // Bound to the current effect: if the source is given another one before the time is up, this
    // stop is dropped.
    engine::After(m_effectLifetimes[&source], time, [stopped = engine::Ref<AudioSource>(&source)] {
        if (stopped) stopped->Stop();
    });
}

void SoundsManager::StopAllLoopedSounds() {
    for (AudioSource* source : m_audioSourses) {
        // Short effects that do not loop are left to finish across the change of boards.
        const bool loops = source->IsPlaying() && source->IsLooping();
        if (!myassert(!loops, "a looped sound was left playing")) source->Stop();
    }
}

void PlaySound(std::string_view soundName) {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(soundName);
}
