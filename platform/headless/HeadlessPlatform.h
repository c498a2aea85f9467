#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace platform {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    /// The window that is imagined; the logical screen follows from its shape.
    Size window{1920, 1080};
    std::filesystem::path resources;
    /// Files here take the place of resources of the same path.
    std::filesystem::path overlay;
    /// Empty keeps the store and the data files in memory.
    std::filesystem::path dataFolder;
};

/// A device without window, sound or real time, on which a run repeats exactly. It outlives the engines that run on
/// it, which is how a restart is played.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options);
    ~HeadlessPlatform() override;

    /// Moves the wall clock, which starts at ten in the morning of a fixed day.
    void AdvanceClock(double seconds);
    /// Adds or replaces a resource in memory; an engine sees the resources that were there when it started.
    void SetResource(std::string_view path, std::string_view bytes);
    /// Draws the list for real, at the window's size, and writes it as a PNG file.
    bool SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

    /// What the game has asked of the device.
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    int TargetFrameRate() const { return m_targetFrameRate; }
    bool WantsTextInput() const { return m_wantsTextInput; }
    void SetCountryCode(std::string code) { m_countryCode = std::move(code); }
    /// Whether the game has asked for a connection to a server.
    bool HttpWasOpened() const { return m_http != nullptr; }
    /// In place of the real client, which is otherwise made at the first request.
    void SetHttp(std::unique_ptr<HttpClient> http) { m_http = std::move(http); }

    Graphics& GetGraphics() override;
    Audio& GetAudio() override;
    Fonts& GetFonts() override;
    KeyValueStore& GetStore() override;
    Folder& GetDataFolder() override;
    const Folder& GetResourceFolder() override;
    HttpClient& GetHttp() override;
    std::int64_t LocalTimeMs() override;
    std::uint64_t RandomSeed() override { return m_seed; }
    std::string CountryCode() override { return m_countryCode; }
    bool OpenUrl(std::string_view url) override;
    void SetTargetFrameRate(int framesPerSecond) override { m_targetFrameRate = framesPerSecond; }
    void SetTextInput(bool enabled) override { m_wantsTextInput = enabled; }

private:
    struct Devices;
    std::unique_ptr<Devices> m_devices;
    std::uint64_t m_seed;
    double m_secondsPassed = 0;
    std::string m_countryCode;
    std::vector<std::string> m_openedUrls;
    std::unique_ptr<HttpClient> m_http;
    int m_targetFrameRate = 60;
    bool m_wantsTextInput = false;
};

}  // namespace platform
