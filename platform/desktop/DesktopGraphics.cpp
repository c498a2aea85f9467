/*
 * Draws whole pictures in a window through a `Painter` and keeps the last list in `m_shown`, so
 * that `Present` can skip an equal one and `Redraw` can repeat it.
 */
#include "platform/desktop/DesktopGraphics.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

DesktopGraphics::DesktopGraphics(SDL_Renderer* renderer, Size window)
    : SdlGraphics(window, std::launch::async), m_painter(renderer, ScreenSize()) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Left to the first use, the threads would race for it.
}

std::shared_ptr<Texture> DesktopGraphics::RenderBlurred(const DrawList& list) {
    auto texture = SdlGraphics::RenderBlurred(list);
    SdlTexture::Of(*texture).Realize(m_painter);
    return texture;
}

void DesktopGraphics::Present(const DrawList& list) {
    if (IsShown(list)) return;
    m_shown = list;
    Redraw();
}

void DesktopGraphics::Redraw() {
    m_painter.Show(m_shown);
}

bool DesktopGraphics::IsShown(const DrawList& list) const {
    // Equal lists may still look different: they compare textures by pointer, and `Texture::Write`
    // can change the pixels behind one.
    return list == m_shown && std::ranges::all_of(list.batches, [](const Batch& batch) {
               return !batch.texture || SdlTexture::Of(*batch.texture).IsUpToDate();
           });
}

}  // namespace platform
