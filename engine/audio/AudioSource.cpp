/*
 * Runs a source through three phases, silent, waiting and sounding, beside the voice that the
 * device plays. Play and StartVoice enter a phase with a length in seconds, and Update counts that
 * length down by unscaled frame time until the phase is over.
 */
#include "engine/audio/AudioSource.h"

#include <limits>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Timing.h"
#include "platform/Platform.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("volume", &AudioSource::m_volume, &AudioSource::ApplyVolume).Add("loop", &AudioSource::m_loop);
}

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume;
    ApplyVolume();
}

void AudioSource::Play(float delay) {
    Stop();
    // Without a clip, or while the source is not running, the call still has stopped what was
    // playing.
    if (!m_clip || !IsRunning()) return;
    if (delay > 0) {
        Enter(Phase::Waiting, delay);
    } else {
        StartVoice();
    }
}

void AudioSource::Stop() {
    m_voice.reset();
    m_phase = Phase::Silent;
}

void AudioSource::Update() {
    // The time of the frame in which a phase began had passed before it did.
    if (!IsPlaying() || Time().FrameCount() == m_phaseFirstFrame) return;
    m_phaseTimeLeft -= Time().UnscaledDelta();
    if (m_phaseTimeLeft > kDueSlack) return;
    if (m_phase == Phase::Waiting) {
        StartVoice();
    } else {
        Stop();
    }
}

void AudioSource::Enter(Phase phase, double seconds) {
    m_phase = phase;
    m_phaseTimeLeft = seconds;
    m_phaseFirstFrame = Time().FrameCount();
}

void AudioSource::StartVoice() {
    m_voice = Device().GetAudio().Play(m_clip, m_volume, m_loop);
    // An infinite time left is not lowered by any subtraction, so Update never ends a looping
    // clip.
    Enter(Phase::Sounding, m_loop ? std::numeric_limits<double>::infinity() : m_clip->Seconds());
}

void AudioSource::ApplyVolume() {
    // The clamped value is written back, so Volume() gives 1 after SetVolume(1.5).
    m_volume = std::clamp(m_volume, 0.0f, 1.0f);
    if (m_voice) m_voice->SetVolume(m_volume);
}

}  // namespace engine
