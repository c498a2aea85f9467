#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Batcher.h"
#include "platform/Graphics.h"

namespace engine {

class ClipRegion;

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

using Quad = std::array<MeshVertex, 4>;

/// An upright quad, from its bottom left corner counter-clockwise. `uv` has y down, as textures do.
inline Quad MakeQuad(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.min, {uv.min.x, uv.max.y}, color},
             {{rect.max.x, rect.min.y}, uv.max, color},
             {rect.max, {uv.max.x, uv.min.y}, color},
             {{rect.min.x, rect.max.y}, uv.min, color}}};
}

/// What a graphic draws with. It applies the object's transform, the graphic's tint, the alpha of its groups and its
/// masks.
class Painter {
public:
    /// Four vertices a quad, in order round its edge, in the object's own coordinates.
    void DrawQuads(const std::shared_ptr<platform::Texture>& texture, std::span<const MeshVertex> quads,
                   platform::Blend blend = platform::Blend::Alpha) {
        Draw(texture, quads, blend, m_objectToScreen);
    }
    /// The same in world coordinates.
    void DrawWorldQuads(const std::shared_ptr<platform::Texture>& texture, std::span<const MeshVertex> quads,
                        platform::Blend blend = platform::Blend::Alpha) {
        Draw(texture, quads, blend, m_view);
    }
    /// How many screen pixels one of the object's units covers.
    float Magnification() const;

private:
    friend class SceneRenderer;

    void Begin(platform::DrawList& list, const Affine& view);
    void Aim(const Affine& objectToWorld, Color tint, const ClipRegion* clip) {
        m_objectToScreen = m_view * objectToWorld;
        m_tint = tint;
        m_clip = clip;
    }
    void End();

    void Draw(const std::shared_ptr<platform::Texture>& texture, std::span<const MeshVertex> quads,
              platform::Blend blend, const Affine& toScreen);
    void AddClipped(std::span<const platform::Vertex> quad, std::vector<int>& indices);

    platform::DrawList* m_list = nullptr;
    Affine m_view;
    Rect m_screen;
    Affine m_objectToScreen;
    Color m_tint;
    const ClipRegion* m_clip = nullptr;
    Batcher m_batcher;

    // Kept between draws only for their memory.
    std::vector<platform::Vertex> m_unclipped, m_polygon, m_spare;
};

}  // namespace engine
