/*
 * Holds a texture's pixels back until a painter is there to upload them. `Write` queues patches,
 * and `Realize` runs the recipe first and then lays the patches over it in the order of writing.
 * Both are used up by that, even on failure, so a failed texture counts as up to date but has
 * nothing on the device.
 */
#include "platform/shared/SdlTexture.h"

#include <utility>

#include "engine/base/Log.h"

namespace platform {
namespace {

constexpr int kBytesPerPixel = sizeof(SDL_Color);

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void SdlTexture::Write(int x, int y, Size size, std::span<const std::uint8_t> rgba) {
    const SDL_Rect area{x, y, size.width, size.height};
    if (SDL_RectEmpty(&area)) return;
    // Rows are packed tightly: 10 x 4 pixels need at least 160 bytes.
    if (!Covers({0, 0, m_size.width, m_size.height}, area) || std::ssize(rgba) < area.w * area.h * kBytesPerPixel) {
        engine::LogError("{} x {} pixels at {}, {} do not fit their texture", area.w, area.h, x, y);
        return;
    }
    // Otherwise the patches of a texture that is never drawn would pile up.
    std::erase_if(m_patches, [&](const Patch& patch) { return Covers(area, patch.area); });
    // Earlier patches that are only partly covered remain, so the new one must go last to win
    // where they overlap.
    m_patches.push_back({area, {rgba.begin(), rgba.end()}});
}

void SdlTexture::Reserve(Painter& painter) {
    // Without a recipe nothing is allocated, so a failed texture is not tried again.
    if (m_recipe && !m_onDevice) m_onDevice = painter.Allocate(m_size);
}

void SdlTexture::Realize(Painter& painter) {
    Reserve(painter);
    if (m_recipe) {
        // The member is emptied before the call, so the recipe runs once and what it captured is
        // freed afterwards.
        const Surface pixels = std::exchange(m_recipe, nullptr)(painter);
        if (!pixels || Size{pixels->w, pixels->h} != m_size) m_onDevice.reset();
        if (m_onDevice) SDL_UpdateTexture(OnDevice(), nullptr, pixels->pixels, pixels->pitch);
    }
    for (const Patch& patch : std::exchange(m_patches, {})) {
        if (m_onDevice) SDL_UpdateTexture(OnDevice(), &patch.area, patch.rgba.data(), patch.area.w * kBytesPerPixel);
    }
}

}  // namespace platform
