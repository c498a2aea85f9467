#pragma once

#include "platform/shared/SdlGraphics.h"

namespace platform {

/// Graphics in a window. Textures go to the device as they are made, so that a broken picture shows at once.
class DesktopGraphics : public SdlGraphics {
public:
    /// Takes the renderer over.
    DesktopGraphics(SDL_Renderer* renderer, Size window) : SdlGraphics(window), m_painter(renderer, ScreenSize()) {}

    std::shared_ptr<Texture> Decode(EncodedPicture picture) override;
    std::shared_ptr<Texture> RenderBlurred(const DrawList& list) override;
    void Present(const DrawList& list) override;

    /// Shows the last list again, for a window that was uncovered or resized.
    void Redraw();

private:
    bool IsShown(const DrawList& list) const;

    Painter m_painter;
    DrawList m_shown;
};

}  // namespace platform
