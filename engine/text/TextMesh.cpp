/*
 * Builds the textured quads of laid-out text from glyphs in the font atlas. BuildTextMesh lets
 * BuildQuads go over all characters once per coat, back to front, and starts again if the atlas
 * generation changed meanwhile. Bending comes last and moves only the finished corners. The
 * generation returned with the quads tells which state of the atlas their uvs belong to.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// One pass over the whole text.
struct Coat {
    float outline = 0;
    Vec2 offset{0};
    std::optional<Color> color;  ///< Empty for the characters' own colours.
};

// The order is the painting order. The shadow gets the outline's width too, so that it matches the
// outlined shape. The last coat is always there, and its empty colour lets the characters' own
// show.
std::vector<Coat> Coats(const TextLook& look) {
    std::vector<Coat> coats;
    if (look.shadow != Vec2(0)) coats.push_back({look.outline, look.shadow, look.shadowColor});
    if (look.outline > 0) coats.push_back({look.outline, Vec2(0), look.outlineColor});
    coats.emplace_back();
    return coats;
}

std::vector<MeshVertex> BuildQuads(const TextLayout& layout, Typeface& typeface,
                                   std::span<const std::optional<Color>> tagColors, const TextLook& look) {
    // Label units per glyph pixel. Font size 30 with glyphs rasterised at 60 gives 0.5, so an
    // outline of 2 units is requested from the atlas as 4 pixels.
    const float scale = layout.fontSize / static_cast<float>(look.pixelSize);
    const std::vector<Coat> coats = Coats(look);
    std::vector<MeshVertex> quads;
    quads.reserve(layout.characters.size() * coats.size() * 4);
    for (const Coat& coat : coats) {
        for (const PlacedCharacter& placed : layout.characters) {
            const std::optional<Color>& tag = tagColors[placed.source];
            // Alphas multiply: a tag at 0.5 in a label at 0.5 is drawn at 0.25. Shadow and outline
            // are multiplied by the result, so they fade along with their character.
            const Color own = tag ? tag->WithAlpha(tag->a * look.color.a) : look.color;
            const Color color = coat.color ? coat.color->WithAlpha(coat.color->a * own.a) : own;
            const platform::FontFace* face = typeface.Find(placed.character).face;
            if (!face || color.a <= 0) continue;

            const auto glyph = Fonts().Atlas().Get(*face, placed.character, look.pixelSize, coat.outline / scale);
            if (glyph.pixels.Size().x == 0) continue;
            const Vec2 pen = placed.pen + coat.offset;
            AppendQuad(quads, {pen + glyph.pixels.min * scale, pen + glyph.pixels.max * scale}, glyph.uv, color);
        }
    }
    return quads;
}

/// Corners are bent rather than whole glyphs turned, which keeps joined letters joined.
Vec2 Bend(Vec2 point, float radius) {
    // Takes x as a length along the arc. With radius 100, the point (157, 0) lands near (100,
    // -100), and a negative radius bends the other way. The caller keeps out a radius of 0.
    const float angle = point.x / radius;
    return Vec2(std::sin(angle), std::cos(angle)) * (radius + point.y) - Vec2(0, radius);
}

}  // namespace

TextMesh BuildTextMesh(const TextLayout& layout, Typeface& typeface, std::span<const std::optional<Color>> tagColors,
                       const TextLook& look) {
    // If the atlas starts over halfway, the first glyphs are on the old texture. It may grow once and then start over.
    constexpr int kAttempts = 3;
    const GlyphAtlas& atlas = Fonts().Atlas();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int generation = atlas.Generation();
        std::vector<MeshVertex> quads = BuildQuads(layout, typeface, tagColors, look);
        if (generation != atlas.Generation()) continue;
        if (look.bend != 0) {
            for (MeshVertex& vertex : quads) {
                vertex.position = look.bendOrigin + Bend(vertex.position - look.bendOrigin, look.bend);
            }
        }
        return {std::move(quads), generation};
    }
    // The generation changed during every attempt, so no quads are given rather than some with
    // stale uvs.
    return {{}, atlas.Generation()};
}

void AppendQuad(std::vector<MeshVertex>& quads, const Rect& area, const Rect& uv, Color color) {
    quads.push_back({{area.min.x, area.max.y}, uv.min, color});
    quads.push_back({area.max, {uv.max.x, uv.min.y}, color});
    quads.push_back({{area.max.x, area.min.y}, uv.max, color});
    quads.push_back({area.min, {uv.min.x, uv.max.y}, color});
}

}  // namespace engine
