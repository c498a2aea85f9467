#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Audio;
class Folder;
class Fonts;
class Graphics;
class HttpClient;
class KeyValueStore;

/// Everything that the game gets from the device it runs on. Frame time and input are handed to the engine by
/// whoever runs the frame loop.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Graphics& GetGraphics() = 0;
    virtual Audio& GetAudio() = 0;
    virtual Fonts& GetFonts() = 0;
    virtual KeyValueStore& GetStore() = 0;
    virtual Folder& GetDataFolder() = 0;
    virtual const Folder& GetResourceFolder() = 0;
    /// Made at the first call; a game that never asks never opens a connection.
    virtual HttpClient& GetHttp() = 0;

    /// The local wall clock, in milliseconds since 0001-01-01 00:00.
    virtual std::int64_t LocalTimeMs() = 0;
    virtual std::uint64_t RandomSeed() = 0;
    /// The locale's two-letter country code in lower case, or empty.
    virtual std::string CountryCode() = 0;
    /// Shows an https address in the browser; refuses any other.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Tells the device that a text field wants typing.
    virtual void SetTextInput(bool enabled) = 0;
};

}  // namespace platform
