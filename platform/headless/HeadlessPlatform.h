#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Graphics.h"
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
    explicit HeadlessPlatform(HeadlessOptions options);
    ~HeadlessPlatform() override;

    /// Moves the wall clock, which starts at ten in the morning of a fixed day.
    void AdvanceClock(double seconds);
    /// Adds or replaces a resource in memory; an engine sees the resources that were there when it started.
    void SetResource(std::string path, std::string bytes);
    /// Draws the list for real, at the window's size, and writes it as a PNG file.
    bool SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

    // Platform's functions are overridden here.
};

}  // namespace platform
