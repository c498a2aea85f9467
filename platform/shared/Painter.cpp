/*
 * Draws lists of textured triangles with one SDL renderer, into its window or into a texture whose
 * pixels are read back. Each public drawing call first brings the list's textures to the device,
 * then clears, sets a viewport and draws the batches in order. Captures put a target texture
 * between BeginTarget and EndTarget, which returns the renderer to its window. The blurred capture
 * shrinks the picture on the device and blurs the small result in main memory.
 */
#include "platform/shared/Painter.h"

#include <algorithm>

#include "platform/shared/Pixels.h"
#include "platform/shared/SdlTexture.h"

namespace platform {
namespace {

/// In logical pixels.
constexpr float kBlurDeviation = 16;
/// A picture is halved this often before it is blurred, which leaves few enough pixels to do that in main memory.
constexpr int kBlurHalvings = 3;

// Counts back from the last stage, so that each is exactly twice the next: 960 x 540, 480 x 270
// and 240 x 135 for a 1920 x 1080 screen.
Size BlurStageSize(Size screen, int halvings) {
    const Size last = Painter::BlurredSize(screen);
    return {last.width << (kBlurHalvings - halvings), last.height << (kBlurHalvings - halvings)};
}

}  // namespace

void Painter::TextureDeleter::operator()(SDL_Texture* texture) const {
    // The weak pointer does not keep the renderer alive. Once that is gone, the texture must not
    // be touched.
    if (!renderer.expired()) SDL_DestroyTexture(texture);
}

Painter::Painter(SDL_Renderer* renderer, Size screen) : m_renderer(renderer, SDL_DestroyRenderer), m_screen(screen) {}

Painter::DeviceTexture Painter::Allocate(Size size) {
    return MakeTexture(size, SDL_TEXTUREACCESS_STATIC);
}

void Painter::Show(const DrawList& list) {
    RealizeTextures(list);
    Size output;
    // Asked for each time, since the window may have changed its size.
    SDL_GetRendererOutputSize(m_renderer.get(), &output.width, &output.height);
    Draw(list, Letterbox(m_screen, output));
    SDL_RenderPresent(m_renderer.get());
}

Surface Painter::Capture(const DrawList& list, Size size) {
    RealizeTextures(list);
    // Must live until EndTarget has read it and directed drawing away from it.
    const DeviceTexture target = BeginTarget(size);
    if (!target) return nullptr;
    Draw(list, {.size = size});
    return EndTarget(size);
}

Surface Painter::CaptureBlurred(const DrawList& list) {
    RealizeTextures(list);
    DeviceTexture stage;
    for (int halvings = 1; halvings <= kBlurHalvings; ++halvings) {
        const Size size = BlurStageSize(m_screen, halvings);
        // Drawing now goes to the new stage, while the previous one stays alive to be copied from.
        DeviceTexture next = BeginTarget(size);
        if (!next) return nullptr;
        if (stage) {
            // At exactly half the size, linear filtering averages four pixels into one.
            SDL_RenderCopy(m_renderer.get(), stage.get(), nullptr, nullptr);
        } else {
            // The first stage is drawn from the list directly, already at half size.
            Draw(list, {.size = size});
        }
        stage = std::move(next);
    }
    Surface pixels = EndTarget(BlurredSize(m_screen));
    // The deviation shrinks with the picture: 16 logical pixels are 2 after three halvings.
    if (pixels) BlurPixels(*pixels, kBlurDeviation / (1 << kBlurHalvings));
    return pixels;
}

Size Painter::BlurredSize(Size screen) {
    return {screen.width >> kBlurHalvings, screen.height >> kBlurHalvings};
}

Painter::DeviceTexture Painter::MakeTexture(Size size, SDL_TextureAccess access) {
    DeviceTexture texture(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height),
                          TextureDeleter{m_renderer});
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Painter::DeviceTexture Painter::BeginTarget(Size size) {
    DeviceTexture target = MakeTexture(size, SDL_TEXTUREACCESS_TARGET);
    if (!target || SDL_SetRenderTarget(m_renderer.get(), target.get()) != 0) return nullptr;
    return target;
}

// The size must be that of the current target, since the surface is made to hold all of it.
Surface Painter::EndTarget(Size size) {
    Surface pixels = MakeSurface(size);
    const bool wasRead = pixels && SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                                        pixels->pixels, pixels->pitch) == 0;
    // Comes after the reading, which takes from the current target, and happens even if that
    // failed.
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    return wasRead ? std::move(pixels) : nullptr;
}

// Comes before any drawing, since realising a blurred capture draws too.
void Painter::RealizeTextures(const DrawList& list) {
    // Room is made for all of them first, while their pixels are still being unpacked.
    for (const Batch& batch : list.batches) {
        if (batch.texture) SdlTexture::Of(*batch.texture).Reserve(*this);
    }
    for (const Batch& batch : list.batches) {
        // Batches may share a texture, so both calls can reach the same one several times for one
        // list.
        if (batch.texture) SdlTexture::Of(*batch.texture).Realize(*this);
    }
}

void Painter::Draw(const DrawList& list, Viewport viewport) {
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so the bars around the picture turn black too.
    SDL_RenderClear(m_renderer.get());
    const SDL_Rect area{viewport.x, viewport.y, viewport.size.width, viewport.size.height};
    SDL_RenderSetViewport(m_renderer.get(), &area);
    // From logical to target pixels: a 1920 wide screen in a 960 wide area gives 0.5. The viewport
    // adds the offset itself.
    const SDL_FPoint scale{float(area.w) / m_screen.width, float(area.h) / m_screen.height};
    for (const Batch& batch : list.batches) DrawBatch(list, batch, scale);
}

void Painter::DrawBatch(const DrawList& list, const Batch& batch, SDL_FPoint scale) {
    SDL_Texture* texture = batch.texture ? SdlTexture::Of(*batch.texture).OnDevice() : nullptr;
    // A texture that did not reach the device drops its batch, which would otherwise appear as
    // plain coloured triangles.
    if (batch.texture && !texture) return;

    const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture if there is one, and from the renderer otherwise.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer.get(), blend);
    }

    // SDL checks every vertex that it is given, and draws nothing if one reaches past the texture by a rounding error.
    m_corners.clear();
    // Indices count from the start of the list's vertices, not from the batch.
    for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
        const Vertex& vertex = list.vertices[index];
        m_corners.push_back({{vertex.x * scale.x, vertex.y * scale.y},
                             {vertex.r, vertex.g, vertex.b, vertex.a},
                             {std::clamp(vertex.u, 0.0f, 1.0f), std::clamp(vertex.v, 0.0f, 1.0f)}});
    }
    // The corners are already written out in index order, three to a triangle, so no indices are
    // passed.
    SDL_RenderGeometry(m_renderer.get(), texture, m_corners.data(), batch.indexCount, nullptr, 0);
}

}  // namespace platform
