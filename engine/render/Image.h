#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Fills its object's rectangle with a picture, nine-sliced if the picture has borders. An object that was given no
/// size and does not stretch takes the picture's. Without a picture it draws nothing, unless it is `solid`.
///
/// Fields: sprite, solid, additive, fit (stretch, contain, cover), sliceScale, gray.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const;
    void SetSprite(Sprite sprite);
    void SetNativeSize();
    /// From 0, in colour, to 1.
    float GrayAmount() const;
    void SetGrayAmount(float amount);

    void Draw(Painter& painter) override;
};

}  // namespace engine
