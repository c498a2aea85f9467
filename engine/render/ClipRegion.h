#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "platform/Graphics.h"

namespace engine {

/// What a mask lets through: a rounded rectangle under any transform, within the region of the mask above it.
/// Triangles are cut to it on the processor, so that a mask costs no draw call.
class ClipRegion {
public:
    /// `toTarget` maps the rectangle to the coordinates that the other functions use.
    void Set(const Rect& rect, float radius, const Affine& toTarget, const ClipRegion* outer);

    /// An upright box around the region; turned inside out when the region is empty.
    const Rect& Bounds() const { return m_bounds; }
    bool Contains(Vec2 point) const;
    /// Cuts a convex polygon down to its part inside. `spare` is working memory.
    void Cut(std::vector<platform::Vertex>& polygon, std::vector<platform::Vertex>& spare) const;

private:
    /// Holds the points whose dot product with `normal` is at most `limit`.
    struct HalfPlane {
        Vec2 normal;
        float limit;
    };

    void BuildSides() const;

    Rect m_core;  ///< The rectangle through the centres of the corners.
    float m_radius = 0;
    Affine m_toLocal;
    float m_magnification = 1;
    Rect m_bounds;
    bool m_isEmpty = false;
    const ClipRegion* m_outer = nullptr;
    /// Made when the first polygon is cut.
    mutable std::vector<HalfPlane> m_sides;
};

}  // namespace engine
