/*
 * Paints a draw list into a PNG file and sets up a renderer only when the first screenshot is
 * asked for. The renderer is an accelerated one on a hidden window if that can be had, else a
 * software one; the painter made with it serves the later screenshots too.
 */
#include "platform/headless/HeadlessGraphics.h"

#include <SDL_image.h>

#include "engine/base/Log.h"

namespace platform {

bool HeadlessGraphics::SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    if (!m_painter) m_painter.emplace(CreateRenderer(), ScreenSize());
    const Surface pixels = m_painter->Capture(list, m_windowSize);
    if (pixels && IMG_SavePNG(pixels.get(), file.c_str()) == 0) return true;
    engine::LogWarning("The screenshot {} cannot be saved: {}", file.string(), SDL_GetError());
    return false;
}

// Screenshots are drawn into textures, so the renderer's own screen can be a single pixel.
SDL_Renderer* HeadlessGraphics::CreateRenderer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (m_video.emplace(SDL_INIT_VIDEO).IsRunning()) {
        m_window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    }
    if (m_window) {
        constexpr Uint32 kNeeds = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(m_window.get(), -1, kNeeds)) return renderer;
    }
    // The renderer draws into this surface without owning it, so the surface is a member and has
    // to outlive the painter.
    m_softwareScreen = MakeSurface({1, 1});
    return SDL_CreateSoftwareRenderer(m_softwareScreen.get());
}

}  // namespace platform
