#include "platform/desktop/DesktopGraphics.h"

#include <algorithm>

namespace platform {

std::shared_ptr<Texture> DesktopGraphics::Decode(EncodedPicture picture) {
    auto texture = SdlGraphics::Decode(std::move(picture));
    if (!texture) return nullptr;
    SdlTexture::Of(*texture).Realize(m_painter);
    return SdlTexture::Of(*texture).OnDevice() ? texture : nullptr;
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
    return list == m_shown && std::ranges::all_of(list.batches, [](const Batch& batch) {
               return !batch.texture || SdlTexture::Of(*batch.texture).IsUpToDate();
           });
}

}  // namespace platform
