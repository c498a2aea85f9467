#pragma once

#include "platform/shared/SdlGraphics.h"

namespace platform {

/// Graphics in a window. The pictures that a frame needs are unpacked on other threads while the frame is built.
class DesktopGraphics : public SdlGraphics {
public:
    /// Takes the renderer over.
    DesktopGraphics(SDL_Renderer* renderer, Size window);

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
