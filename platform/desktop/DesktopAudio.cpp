/*
 * Plays effects and music through SDL_mixer, and keeps working in silence without a device.
 * `Decode` makes a `MixerSound` from bytes, `Play` wraps it in a `MixerVoice`, and the voice
 * enters itself in the shared `Mixer`, as the music or under a channel number. Until `OpenDevice`
 * succeeds, sounds keep their raw bytes and voices only hold their place; opening then starts the
 * voices entered. `Mixer` has plain pointers to them, so a voice takes itself out in its
 * destructor.
 */
#include "platform/desktop/DesktopAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "platform/shared/MediaHeaders.h"
#include "platform/shared/Sdl.h"

namespace platform {

class MixerVoice;

/// The device, and who has which of its channels.
class Mixer {
public:
    ~Mixer() {
        // Sounds and voices share ownership of the mixer, so this runs after the last of them is
        // gone. `subsystem`, being a member, ends only after this body.
        if (isOpen) Mix_CloseAudio();
    }

    std::optional<Subsystem> subsystem;
    bool isOpen = false;
    /// A voice keeps its channel after its sound has ended, so that it never stops another's.
    std::vector<MixerVoice*> channels;
    MixerVoice* music = nullptr;
};

namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kStereo = 2;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

/// Is converted to the device's format as soon as that is known.
class MixerSound : public Sound {
public:
    MixerSound(std::shared_ptr<Mixer> mixer, std::string bytes, SoundHeader header)
        : m_mixer(std::move(mixer)), m_bytes(std::move(bytes)), m_header(header) {}

    double Seconds() const override { return m_header.seconds; }
    bool IsMusic() const { return m_header.isMusic; }
    Mix_Chunk* Effect() const { return m_effect.get(); }
    Mix_Music* Music() const { return m_music.get(); }

    bool Load() {
        if (m_effect || m_music) return true;
        if (IsMusic()) {
            m_music.reset(Mix_LoadMUSType_RW(StreamOver(m_bytes), MUS_OGG, SDL_TRUE));
        } else {
            m_effect.reset(Mix_LoadWAV_RW(StreamOver(m_bytes), SDL_TRUE));
            // The effect is decoded by now, and the swap gives the memory up, which `clear` need
            // not do. Music keeps its bytes, because its stream reads them while it plays.
            std::string().swap(m_bytes);
        }
        return m_effect || m_music;
    }

private:
    std::shared_ptr<Mixer> m_mixer;
    std::string m_bytes;
    SoundHeader m_header;
    // Declared after `m_mixer` and `m_bytes`, so freed before them: the device must still be open,
    // and the music's bytes still there.
    std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>> m_effect;
    std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>> m_music;
};

}  // namespace

class MixerVoice : public Voice {
public:
    MixerVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<Sound> sound, float volume, bool loop)
        : m_mixer(std::move(mixer)), m_sound(std::move(sound)), m_volume(volume), m_loops(loop ? kForever : 0) {
        if (GetSound().IsMusic()) {
            // A newer piece takes this place over. The older voice then no longer matches `music`,
            // so its `SetVolume` and destructor leave the new one alone.
            m_mixer->music = this;
        } else {
            TakeChannel();
        }
        Start();
    }

    ~MixerVoice() override {
        // Halting comes before `m_sound` is released, since this voice may be its last owner.
        if (m_channel) {
            if (m_mixer->isOpen) Mix_HaltChannel(*m_channel);
            m_mixer->channels[*m_channel] = nullptr;
        } else if (m_mixer->music == this) {
            if (m_mixer->isOpen) Mix_HaltMusic();
            m_mixer->music = nullptr;
        }
    }

    void SetVolume(float volume) override {
        m_volume = volume;
        if (!m_mixer->isOpen) return;
        const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        if (m_channel) Mix_Volume(*m_channel, level);
        if (m_mixer->music == this) Mix_VolumeMusic(level);
    }

    void Start() {
        if (!m_mixer->isOpen || !GetSound().Load()) return;
        // Passing -1 only asks for the count. With 8 mixer channels, a voice on channel 8 raises
        // them to 9.
        if (m_channel && *m_channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(*m_channel + 1);
        SetVolume(m_volume);
        if (m_channel) {
            Mix_PlayChannel(*m_channel, GetSound().Effect(), m_loops);
        } else {
            Mix_PlayMusic(GetSound().Music(), m_loops);
        }
    }

private:
    MixerSound& GetSound() const { return static_cast<MixerSound&>(*m_sound); }

    void TakeChannel() {
        auto& channels = m_mixer->channels;
        // An empty slot is reused before the list grows: with {A, null, C} the new voice gets 1.
        // Slots are never removed, so the other voices' numbers stay valid.
        auto free = std::ranges::find(channels, nullptr);
        if (free == channels.end()) free = channels.emplace(free);
        *free = this;
        m_channel = static_cast<int>(free - channels.begin());
    }

    std::shared_ptr<Mixer> m_mixer;
    std::shared_ptr<Sound> m_sound;
    float m_volume;
    int m_loops;
    std::optional<int> m_channel;  ///< Music has none.
};

DesktopAudio::DesktopAudio() : m_mixer(std::make_shared<Mixer>()) {}

std::shared_ptr<Sound> DesktopAudio::Decode(std::string bytes) {
    const auto header = ReadSoundHeader(bytes);
    if (!header) return nullptr;
    auto sound = std::make_shared<MixerSound>(m_mixer, std::move(bytes), *header);
    // With the device open, bytes that SDL_mixer cannot load give null here; before that, only the
    // header has been checked.
    return !m_mixer->isOpen || sound->Load() ? sound : nullptr;
}

std::unique_ptr<Voice> DesktopAudio::Play(std::shared_ptr<Sound> sound, float volume, bool loop) {
    return std::make_unique<MixerVoice>(m_mixer, std::move(sound), volume, loop);
}

void DesktopAudio::OpenDevice() {
    m_mixer->isOpen = m_mixer->subsystem.emplace(SDL_INIT_AUDIO).IsRunning() &&
                      Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (!m_mixer->isOpen) {
        engine::Log("Playing without sound: {}", SDL_GetError());
        return;
    }
    for (MixerVoice* voice : m_mixer->channels) {
        if (voice) voice->Start();
    }
    if (m_mixer->music) m_mixer->music->Start();
}

void DesktopAudio::SetPaused(bool paused) {
    if (!m_mixer->isOpen) return;
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

}  // namespace platform
