#pragma once

#include <future>
#include <memory>

#include "platform/shared/SdlTexture.h"

namespace platform {

/// What desktop and headless graphics have in common: it makes textures, not yet realised, and counts their bytes.
class SdlGraphics : public Graphics {
public:
    /// `decoding` says whether pictures are unpacked at once, side by side, or only when they are drawn.
    explicit SdlGraphics(Size window, std::launch decoding = std::launch::deferred)
        : m_screen(LogicalScreenFor(window)), m_decoding(decoding) {}

    Size ScreenSize() const override { return m_screen; }
    std::shared_ptr<Texture> Decode(EncodedPicture picture) override;
    std::shared_ptr<Texture> CreateTexture(Size size) override;
    std::shared_ptr<Texture> RenderBlurred(const DrawList& list) override;
    std::size_t TextureBytes() const override { return *m_textureBytes; }

private:
    std::shared_ptr<Texture> MakeCounted(Size size, SdlTexture::Recipe recipe);

    Size m_screen;
    std::launch m_decoding;
    std::shared_ptr<std::size_t> m_textureBytes = std::make_shared<std::size_t>();
};

}  // namespace platform
