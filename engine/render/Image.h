#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How a picture without borders meets a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover };

/// Fills its object's rectangle with a picture, nine-sliced if the picture has borders. An object that was given no
/// size and does not stretch takes the picture's. Without a picture it draws nothing, unless it is `solid`.
///
/// Fields: sprite, solid, additive, fit (stretch, contain, cover), sliceScale (multiplies the borders), gray.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);
    void SetNativeSize();
    /// From 0, in colour, to 1.
    void SetGrayAmount(float amount) { m_gray = amount; }

    void OnCreate() override;
    void Draw(Painter& painter) override;
    void ListSprites(std::vector<Sprite>& sprites) const override;

private:
    void OnSpriteChanged();
    void DrawLayer(Painter& painter, const std::shared_ptr<platform::Texture>& texture, Color color) const;

    Sprite m_sprite;
    float m_gray = 0;
    float m_sliceScale = 1;
    ImageFit m_fit = ImageFit::Stretch;
    bool m_solid = false;
    bool m_additive = false;
    bool m_created = false;
    /// The size last taken from a picture. The object follows its pictures until it is given another.
    Vec2 m_takenSize{0};
};

}  // namespace engine
