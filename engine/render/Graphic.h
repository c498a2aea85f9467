#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

class Sprite;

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

    /// Multiplies the colour for a while, as a pressed button does. Neither loaded nor cloned.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    /// Whether a tap inside the object's rectangle stops here. Off unless set: a button takes taps by itself.
    bool TakesTaps() const { return m_takesTaps; }
    void SetTakesTaps(bool takesTaps) { m_takesTaps = takesTaps; }

    /// Gives its vertices its own colour; the painter adds the tint. Not called while either is fully transparent.
    virtual void Draw(Painter& painter) = 0;
    /// Adds the pictures that must stay loaded for it.
    virtual void ListSprites(std::vector<Sprite>& /*sprites*/) const {}

private:
    friend class DrawOrder;

    Graphic* m_nextOnObject = nullptr;
    Color m_color;
    Color m_tint;
    bool m_takesTaps = false;
};

}  // namespace engine
