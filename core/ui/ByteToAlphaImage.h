#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Shows a picture, at its own size, whose transparency is the brightness of a second one. Each of the two needs a
/// texture to itself.
///
/// Fields: imageByte, alphaByte (may be absent).
class ByteToAlphaImage : public engine::Component {
public:
    static void Describe(engine::Fields<ByteToAlphaImage>& fields);

    void OnCreate() override;

private:
    engine::Sprite m_imageByte;
    engine::Sprite m_alphaByte;
    engine::Ref<engine::Image> m_image;
};
