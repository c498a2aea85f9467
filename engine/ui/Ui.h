#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"
#include "platform/Input.h"

namespace engine {

class Layout;

/// Routes the pointer and the keys to buttons, scroll views and input fields.
class UiEvents : public Service<UiEvents> {
public:
    /// The control pressed last. A press on anything else clears it.
    Object* Selected() const { return m_selected; }
    void Select(Object* object);
    /// The front-most object that takes a tap at that point.
    Object* HitTest(Vec2 worldPoint) const;

    /// After the input state has seen the event.
    void Handle(const platform::InputEvent& event);
    /// Brings every row and column up to date now, as the engine does before it draws.
    void UpdateLayouts();

private:
    friend class Layout;

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void OfferDrag();
    void EndPress();
    void EndGesture();
    void Hover(Control* control);
    void TurnWheel(Vec2 point, Vec2 notches) const;
    void Type(const platform::InputEvent& event) const;

    Ref<Object> m_selected;
    Ref<Control> m_hovered;
    Ref<Control> m_pressed;
    Ref<Control> m_dragged;
    /// What the press hit, until it has been offered as a drag.
    Ref<Object> m_dragSource;
    Vec2 m_pressPoint{0};
    /// The running ones, which sign in and out themselves.
    std::vector<Layout*> m_layouts;
};

inline UiEvents& Ui() {
    return UiEvents::Current();
}

}  // namespace engine
