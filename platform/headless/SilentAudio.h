/*
 * Stands in for a sound device by reading lengths from sound headers and handing out voices that
 * do nothing.
 */
#pragma once

#include "platform/Audio.h"
#include "platform/shared/MediaHeaders.h"

namespace platform {

/// Knows how long sounds are, and plays none of them.
class SilentAudio : public Audio {
public:
    std::shared_ptr<Sound> Decode(std::string bytes) override {
        const auto header = ReadSoundHeader(bytes);
        // Only the length is kept, not the bytes. Data without a readable header gives null.
        return header ? std::make_shared<SilentSound>(header->seconds) : nullptr;
    }

    // The arguments are ignored, and the voice does not keep the sound alive.
    std::unique_ptr<Voice> Play(std::shared_ptr<Sound>, float, bool) override {
        return std::make_unique<SilentVoice>();
    }

private:
    struct SilentSound : Sound {
        explicit SilentSound(double length) : seconds(length) {}
        double Seconds() const override { return seconds; }
        double seconds;
    };

    struct SilentVoice : Voice {
        void SetVolume(float) override {}
    };
};

}  // namespace platform
