#pragma once

#include <memory>
#include <vector>

#include "platform/shared/LogicalScreen.h"
#include "platform/shared/Sdl.h"

namespace platform {

/// Draws lists with an SDL renderer, for the window and for screenshots alike.
class Painter {
public:
    /// A renderer frees its textures when it goes, so this frees only those that go before it.
    struct TextureDeleter {
        std::weak_ptr<SDL_Renderer> renderer;
        void operator()(SDL_Texture* texture) const;
    };
    using DeviceTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

    /// Takes the renderer over.
    Painter(SDL_Renderer* renderer, Size screen);

    DeviceTexture Allocate(Size size);
    /// Draws into the renderer's window.
    void Show(const DrawList& list);
    /// These two return null when the device fails.
    Surface Capture(const DrawList& list, Size size);
    Surface CaptureBlurred(const DrawList& list);

    static Size BlurredSize(Size screen);

private:
    DeviceTexture MakeTexture(Size size, SDL_TextureAccess access);
    /// Makes a texture and directs drawing into it.
    DeviceTexture BeginTarget(Size size);
    Surface EndTarget(Size size);
    void RealizeTextures(const DrawList& list);
    void Draw(const DrawList& list, Viewport viewport);
    void DrawBatch(const DrawList& list, const Batch& batch, SDL_FPoint scale);

    std::shared_ptr<SDL_Renderer> m_renderer;
    Size m_screen;
    std::vector<SDL_Vertex> m_corners;
};

}  // namespace platform
