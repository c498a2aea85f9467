/*
 * Turns a picture and its object's rectangle into quads, either fitted as a whole or cut into nine
 * slices. Draw picks the colour and gray layers, and DrawLayer chooses the geometry for each.
 * Separately, a change of picture may resize the object, but only after OnCreate and only while
 * the size is still the picture's own.
 */
#include "engine/render/Image.h"

#include <glm/common.hpp>

#include "engine/templates/Fields.h"

namespace engine {

template <>
inline constexpr std::string_view kEnumNames<ImageFit> = "stretch contain cover";

namespace {

Rect ScaledAboutCenter(const Rect& rect, Vec2 factor) {
    const Vec2 reach = rect.Size() * factor / 2.0f;
    return {rect.Center() - reach, rect.Center() + reach};
}

Quad Fitted(const Rect& rect, const Sprite& sprite, ImageFit fit, Color color) {
    if (fit == ImageFit::Stretch || !sprite) return MakeQuad(rect, sprite.Uv(), color);
    // For a 100x100 picture in a 200x100 rectangle the scale is (2, 1). Contain shrinks the quad
    // by (0.5, 1) to 100x100; Cover keeps the quad and shows the middle half of the picture's
    // height.
    const Vec2 scale = rect.Size() / sprite.Size();
    if (fit == ImageFit::Contain) {
        return MakeQuad(ScaledAboutCenter(rect, std::min(scale.x, scale.y) / scale), sprite.Uv(), color);
    }
    return MakeQuad(rect, ScaledAboutCenter(sprite.Uv(), scale / std::max(scale.x, scale.y)), color);
}

void DrawSliced(Painter& painter, const std::shared_ptr<platform::Texture>& texture, platform::Blend blend,
                const Rect& rect, const Sprite& sprite, float sliceScale, Color color) {
    const Rect borders = sprite.Borders();
    // Borders shrink on each axis by itself when they do not fit: 20 + 20 in a width of 30 gives
    // 0.75, so 15 each and no middle column. The lower bound of 1 avoids dividing by zero where an
    // axis has no borders.
    const Vec2 scale = glm::min(Vec2(sliceScale), rect.Size() / glm::max(borders.min + borders.max, Vec2(1)));
    const Vec2 lines[] = {rect.min, rect.min + borders.min * scale, rect.max - borders.max * scale, rect.max};

    const Rect uv = sprite.Uv();
    // The rectangle's y grows upwards but the texture's downwards, so the bottom of the picture is
    // at the larger v and the y of `perUnit` comes out negative.
    const Vec2 bottomLeft{uv.min.x, uv.max.y};
    const Vec2 topRight{uv.max.x, uv.min.y};
    const Vec2 perUnit = (topRight - bottomLeft) / sprite.Size();
    const Vec2 uvs[] = {bottomLeft, bottomLeft + borders.min * perUnit, topRight - borders.max * perUnit, topRight};

    std::array<MeshVertex, 9 * 4> mesh;
    auto end = mesh.begin();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            // Columns or rows without a border, or squeezed to nothing, add no quad, so fewer than
            // 36 vertices may be in use.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            const Rect cellUv{{uvs[x].x, uvs[y + 1].y}, {uvs[x + 1].x, uvs[y].y}};
            end = std::ranges::copy(MakeQuad(cell, cellUv, color), end).out;
        }
    }
    painter.DrawQuads(texture, {mesh.begin(), end}, blend);
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("sprite", &Image::m_sprite, &Image::OnSpriteChanged)
        .Add("solid", &Image::m_solid)
        .Add("additive", &Image::m_additive)
        .Add("fit", &Image::m_fit)
        .Add("sliceScale", &Image::m_sliceScale)
        .Add("gray", &Image::m_gray)
        .Add("takenSize", &Image::m_takenSize);  // Listed for the sake of clones.
}

void Image::OnCreate() {
    m_created = true;
    // Catches up on a picture set earlier, when the size could not yet be settled.
    OnSpriteChanged();
}

void Image::SetSprite(Sprite sprite) {
    m_sprite = std::move(sprite);
    OnSpriteChanged();
}

void Image::OnSpriteChanged() {
    // Until then a template may still give the object a size or anchors.
    if (!m_created || !m_sprite) return;
    Object& object = GetObject();
    // An object that took 64x64 from its picture follows the next one to 80x80. Had something else
    // made it 100x50, it would keep that. A zero `m_takenSize` means that no size was taken yet.
    const bool followsPicture = !object.HasSize() || (m_takenSize != Vec2(0) && object.Size() == m_takenSize);
    if (object.IsStretched() || !followsPicture) return;
    m_takenSize = m_sprite.Size();
    object.SetSize(m_takenSize);
}

void Image::SetNativeSize() {
    // Applies even to an object with a size of its own. `m_takenSize` stays as it was, so this
    // size is not marked as taken.
    if (m_sprite) GetObject().SetSize(m_sprite.Size());
}

void Image::Draw(Painter& painter) {
    if (!m_sprite) {
        if (m_solid) DrawLayer(painter, nullptr, GetColor());
        return;
    }
    const bool showsGray = m_gray > 0 && m_sprite.GetGrayTexture();
    // Colour is left out only when gray covers it fully; a picture without a gray texture stays in
    // colour whatever the amount.
    if (!showsGray || m_gray < 1) {
        // A null texture stands for a solid fill, so a picture that has none at the moment must be
        // skipped, not passed on.
        if (const auto& texture = m_sprite.GetTexture()) DrawLayer(painter, texture, GetColor());
    }
    if (showsGray) {
        // Gray is blended over the full colour layer: an amount of 0.25 at alpha 0.8 draws it at
        // 0.2.
        DrawLayer(painter, m_sprite.GetGrayTexture(), GetColor().WithAlpha(Alpha() * std::min(m_gray, 1.0f)));
    }
}

void Image::DrawLayer(Painter& painter, const std::shared_ptr<platform::Texture>& texture, Color color) const {
    const Rect rect = GetObject().LocalRect();
    // Fitting divides by the scale, which would be zero for a flat rectangle.
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const auto blend = m_additive ? platform::Blend::Add : platform::Blend::Alpha;
    // Borders take precedence, so `m_fit` has no effect on a sliced picture.
    if (m_sprite.Borders() == Rect{}) {
        painter.DrawQuads(texture, Fitted(rect, m_sprite, m_fit, color), blend);
    } else {
        DrawSliced(painter, texture, blend, rect, m_sprite, m_sliceScale, color);
    }
}

void Image::ListSprites(std::vector<Sprite>& sprites) const {
    sprites.push_back(m_sprite);
}

}  // namespace engine
