#pragma once

#include <filesystem>
#include <optional>

#include "platform/shared/SdlGraphics.h"

namespace platform {

/// Graphics that touch no pixel, and start no device, until a screenshot is wanted.
class HeadlessGraphics : public SdlGraphics {
public:
    explicit HeadlessGraphics(Size window) : SdlGraphics(window), m_windowSize(window) {}

    void Present(const DrawList&) override {}
    bool SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

private:
    SDL_Renderer* CreateRenderer();

    Size m_windowSize;
    std::optional<Subsystem> m_video;
    Window m_window;
    Surface m_softwareScreen;
    std::optional<Painter> m_painter;
};

}  // namespace platform
