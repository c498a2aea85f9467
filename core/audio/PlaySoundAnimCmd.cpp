/*
 * Makes sounds and music fades available to animation clips as named events, and passes them on to
 * the two managers. While a manager has not been set up, its events do nothing.
 */
#include "core/audio/PlaySoundAnimCmd.h"

#include "core/audio/MusicManager.h"
#include "core/audio/SoundsManager.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/templates/Fields.h"

namespace {

constexpr float kDuckedVolume = 0.2f;
constexpr float kDuckTime = 1;
constexpr float kRecoverTime = 3;

}  // namespace

ENGINE_COMPONENT(PlaySoundAnimCmd);

void PlaySoundAnimCmd::Describe(engine::Fields<PlaySoundAnimCmd>& fields) {
    // Clips refer to the handlers by these strings, so renaming one silences the clips that use
    // it.
    fields.AddEvent("PlaySound", &PlaySoundAnimCmd::PlaySound)
        .AddEvent("PlayLoopedSound", &PlaySoundAnimCmd::PlayLoopedSound)
        .AddEvent("FadeDownMusicAnimCmd", &PlaySoundAnimCmd::FadeDownMusicAnimCmd)
        .AddEvent("FadeUpMusicAnimCmd", &PlaySoundAnimCmd::FadeUpMusicAnimCmd);
}

void PlaySoundAnimCmd::PlaySound(std::string_view soundName) {
    ::PlaySound(soundName);
}

void PlaySoundAnimCmd::PlayLoopedSound(std::string_view nameAndSeconds) {
    const std::vector<std::string> pieces = Split(nameAndSeconds, '|');
    // "clock_tick|2.5" makes two pieces and loops for 2.5 seconds. "clock_tick" alone makes one,
    // so nothing is played.
    const std::optional<double> seconds = pieces.size() == 2 ? ParseNumber(pieces[1]) : std::nullopt;
    if (!myassert(seconds.has_value(), nameAndSeconds)) return;

    SoundsManager* sounds = SoundsManager::Instance();
    engine::AudioSource* source = sounds ? sounds->PlaySound(pieces[0], 0, true) : nullptr;
    // There is no source when the sound could not start. Otherwise the stop is set at once, as a
    // loop would not end by itself.
    if (source) sounds->StopSoundAfter(*source, static_cast<float>(*seconds));
}

void PlaySoundAnimCmd::FadeDownMusicAnimCmd() {
    if (MusicManager* music = MusicManager::Instance()) music->FadeDownMusicVolume(kDuckTime, kDuckedVolume);
}

void PlaySoundAnimCmd::FadeUpMusicAnimCmd() {
    // Coming back from 0.2 to 1 covers 0.8 of the range, so it takes 2.4 of the 3 seconds.
    if (MusicManager* music = MusicManager::Instance()) music->FadeUpMusicVolume(kRecoverTime);
}
