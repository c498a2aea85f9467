/*
 * Makes textures whose pixels are delivered later by a recipe. `Decode` and `CreateTexture` hand
 * their work to `std::async` under the chosen launch policy, and the recipe collects the result.
 * `RenderBlurred` needs a painter, so its whole work waits in the recipe. All three end in
 * `MakeCounted`, which keeps the byte total.
 */
#include "platform/shared/SdlGraphics.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/shared/MediaHeaders.h"
#include "platform/shared/Pixels.h"

namespace platform {

std::shared_ptr<Texture> SdlGraphics::Decode(EncodedPicture picture) {
    const std::optional<Size> size = ReadPictureSize(picture.bytes);
    // The headers alone give the size, so the texture knows it before anything is decoded.
    if (!size || (!picture.alphaBytes.empty() && !ReadPictureSize(picture.alphaBytes))) return nullptr;
    std::string name = picture.name;
    // A future can only be moved, while `std::function` needs something copyable, hence the shared
    // pointer. `get` works once, so the recipe may run only once.
    const auto pending =
        std::make_shared<std::future<Surface>>(std::async(m_decoding, DecodePixels, std::move(picture)));
    return MakeCounted(*size, [pending, name](Painter&) {
        Surface pixels = pending->get();
        if (!pixels) engine::LogError("{}: the picture is damaged", name);
        return pixels;
    });
}

std::shared_ptr<Texture> SdlGraphics::CreateTexture(Size size) {
    const auto pending = std::make_shared<std::future<Surface>>(std::async(m_decoding, [size] {
        Surface pixels = MakeSurface(size);
        if (pixels) std::ranges::fill(PixelsOf(*pixels), SDL_Color{255, 255, 255, SDL_ALPHA_TRANSPARENT});
        return pixels;
    }));
    return MakeCounted(size, [pending](Painter&) { return pending->get(); });
}

std::shared_ptr<Texture> SdlGraphics::RenderBlurred(const DrawList& list) {
    // The recipe keeps its ingredients without counting as their user, as a finished capture would not need them.
    DrawList kept = list;
    for (Batch& batch : kept.batches) {
        // This pointer shares the inner owner from `MakeCounted`, so it keeps the texture alive
        // but not its bytes in the total.
        if (batch.texture) batch.texture = SdlTexture::Of(*batch.texture).shared_from_this();
    }
    return MakeCounted(Painter::BlurredSize(m_screen),
                       [kept = std::move(kept)](Painter& painter) { return painter.CaptureBlurred(kept); });
}

// The outer pointer's deleter holds the real owner. When the last outside user lets go, the bytes
// are subtracted, 20000 for 100 x 50 pixels, even if a recipe still keeps the texture. The total
// is shared, so a texture may outlive the graphics object.
std::shared_ptr<Texture> SdlGraphics::MakeCounted(Size size, SdlTexture::Recipe recipe) {
    const std::size_t bytes = sizeof(SDL_Color) * size.width * size.height;
    *m_textureBytes += bytes;
    auto texture = std::make_shared<SdlTexture>(size, std::move(recipe));
    return {static_cast<Texture*>(texture.get()), [texture, bytes, total = m_textureBytes](Texture*) mutable {
                *total -= bytes;
                texture.reset();
            }};
}

}  // namespace platform
