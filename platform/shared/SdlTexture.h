#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/shared/Painter.h"

namespace platform {

/// A texture that is only a recipe for its pixels until a painter realises it. The desktop does that on first use; a
/// headless run does it for screenshots only.
class SdlTexture : public Texture, public std::enable_shared_from_this<SdlTexture> {
public:
    using Recipe = std::function<Surface(Painter&)>;

    SdlTexture(Size size, Recipe recipe) : m_size(size), m_recipe(std::move(recipe)) {}

    /// Every texture of our platforms is one of these.
    static SdlTexture& Of(Texture& texture) { return static_cast<SdlTexture&>(texture); }

    Size GetSize() const override { return m_size; }
    void Write(int x, int y, Size size, std::span<const std::uint8_t> rgba) override;

    void Reserve(Painter& painter);
    /// Brings the device up to date.
    void Realize(Painter& painter);
    bool IsUpToDate() const { return !m_recipe && m_patches.empty(); }
    /// Null before `Realize`, and when that failed.
    SDL_Texture* OnDevice() const { return m_onDevice.get(); }

private:
    struct Patch {
        SDL_Rect area;
        std::vector<std::uint8_t> rgba;
    };

    Size m_size;
    Recipe m_recipe;
    std::vector<Patch> m_patches;
    Painter::DeviceTexture m_onDevice;
};

}  // namespace platform
