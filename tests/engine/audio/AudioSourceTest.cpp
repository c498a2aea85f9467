/*
 * Checks when an audio source starts, changes and ends its sound, using a device that plays
 * nothing but records the volume of the current voice. The source asks the device for a voice, and
 * that voice writes to the device's field until it is destroyed. The device must therefore outlive
 * the engine and its voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

struct HalfSecond : platform::Sound {
    double Seconds() const override { return 0.5; }
};

/// A device that shows the volume of the voice that is sounding, if one is.
struct ListeningDevice : platform::HeadlessPlatform, platform::Audio {
    // Losing the voice is what silences the device: the destructor empties the shared value. There
    // is one such value, so the tests let one voice sound at a time.
    struct Voice : platform::Voice {
        explicit Voice(std::optional<float>& heard) : heard(heard) {}
        ~Voice() override { heard.reset(); }
        void SetVolume(float volume) override { heard = volume; }

        std::optional<float>& heard;
    };

    ListeningDevice() : HeadlessPlatform({.resources = BakedResources()}) {}

    platform::Audio& GetAudio() override { return *this; }
    std::shared_ptr<platform::Sound> Decode(std::string) override { return nullptr; }
    std::unique_ptr<platform::Voice> Play(std::shared_ptr<platform::Sound>, float volume, bool) override {
        heard = volume;
        return std::make_unique<Voice>(heard);
    }

    // Empty means silence, which differs from a voice at volume 0.
    std::optional<float> heard;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        // The base fixture's engine is destroyed before its replacement is constructed; assignment
        // alone would let the two overlap.
        m_engine.reset();
        m_engine = std::make_unique<Engine>(m_device);
        m_source = Object::Create("speaker").Add<AudioSource>();
        m_source->SetClip(std::make_shared<HalfSecond>());
    }
    // m_device is destroyed before the base class's members, so the engine that uses it has to go
    // first.
    ~AudioSourceTest() override { m_engine.reset(); }

    ListeningDevice m_device;
    Ref<AudioSource> m_source;
};

TEST_F(AudioSourceTest, WaitsAndPlaysInRealTimeWhateverTheScale) {
    Time().SetScale(100);
    m_source->Play(0.2f);
    m_source->SetVolume(0.5f);
    Run(0.19f);
    EXPECT_TRUE(m_source->IsPlaying());
    // Scaled time would be 19 seconds by now, far past the delay of 0.2.
    EXPECT_FALSE(m_device.heard);
    Frame();
    EXPECT_EQ(m_device.heard, 0.5f);
    Run(0.49f);
    m_source->SetVolume(0.25f);
    EXPECT_EQ(m_device.heard, 0.25f);
    Frame();
    // The sound of 0.5 real seconds is over, so neither the source nor the device may still report
    // it.
    EXPECT_FALSE(m_source->IsPlaying() || m_device.heard);
}

TEST_F(AudioSourceTest, ALoopSoundsUntilItIsStoppedHiddenOrDestroyed) {
    // Destroying comes last, since the other endings need the source again; SetActive(true) in the
    // loop undoes the hiding.
    const std::function<void()> endings[] = {
        [&] { m_source->Stop(); },
        [&] { m_source->GetObject().SetActive(false); },
        [&] { m_source->GetObject().DestroyNow(); },
    };
    m_source->SetLoop(true);
    for (const auto& end : endings) {
        m_source->GetObject().SetActive(true);
        m_source->Play();
        // Two seconds are four lengths of the sound, so only a loop can still be heard.
        Run(2);
        EXPECT_TRUE(m_device.heard);
        end();
        EXPECT_FALSE(m_device.heard);
    }
}

}  // namespace
}  // namespace engine
