#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

class Typeface;
struct TextLayout;

/// How laid-out text is painted. Lengths are in the label's units.
struct TextLook {
    Color color;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow{0};
    Color shadowColor;
    float bend = 0;
    Vec2 bendOrigin{0};  ///< The point that bending leaves in place.
    int pixelSize = 0;   ///< At which the glyphs are rasterised.
    bool operator==(const TextLook&) const = default;
};

/// The quads of a text: all shadows, then all outlines, then all fills.
struct TextMesh {
    std::vector<MeshVertex> quads;
    int atlasGeneration = 0;
};

/// `tagColors` has an entry for each character of the text that was laid out.
TextMesh BuildTextMesh(const TextLayout& layout, Typeface& typeface, std::span<const std::optional<Color>> tagColors,
                       const TextLook& look);
void AppendQuad(std::vector<MeshVertex>& quads, const Rect& area, const Rect& uv, Color color);

}  // namespace engine
