#pragma once

#include <memory>
#include <span>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "platform/Graphics.h"

namespace engine {

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// What a graphic draws with. It applies the object's transform, the alpha of its groups and its masks.
class Painter {
public:
    /// Four vertices a quad, in order round its edge, in the object's own coordinates.
    void DrawQuads(const std::shared_ptr<platform::Texture>& texture, std::span<const MeshVertex> quads,
                   platform::Blend blend = platform::Blend::Alpha);
    /// The same in world coordinates.
    void DrawWorldQuads(const std::shared_ptr<platform::Texture>& texture, std::span<const MeshVertex> quads,
                        platform::Blend blend = platform::Blend::Alpha);
    /// How many screen pixels one of the object's units covers.
    float Magnification() const;
};

/// Base of the components that show something.
///
/// Fields: color, alpha, takesTaps.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Whether a tap inside the object's rectangle stops here. Off unless set: a button takes taps by itself.
    bool TakesTaps() const { return m_takesTaps; }
    void SetTakesTaps(bool takesTaps) { m_takesTaps = takesTaps; }

    virtual void Draw(Painter& painter) = 0;

private:
    Color m_color;
    bool m_takesTaps = false;
};

}  // namespace engine
