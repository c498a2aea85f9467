#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "platform/Input.h"

namespace engine {

/// Base of the components that the player works. A control takes the taps inside its object's rectangle, and those
/// that land on something below it; `UiEvents` then makes the calls. Points are in world coordinates.
class Control : public Component {
public:
    /// Whether a tap at that point stops here.
    virtual bool Covers(Vec2 point) const;
    /// Off, the control still stops taps but gets no calls.
    virtual bool AcceptsInput() const { return true; }
    /// Whether a press makes it the current selection.
    virtual bool IsSelectable() const { return true; }
    bool IsSelected() const;

    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(Vec2 /*point*/) {}
    /// Ends every press, also one that a drag or a loss of focus cuts short.
    virtual void OnRelease() {}
    /// After `OnRelease`, when the pointer was let go over the control.
    virtual void OnTap() {}

    /// Offered to the pressed control and then to those above it, once the pointer has moved some way from `start`.
    /// The first to return true gets the drag, and the press is over.
    virtual bool OnDragBegin(Vec2 /*start*/) { return false; }
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    /// Offered in the same way, from the control under the pointer.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// These two go to the selected control.
    virtual void OnKey(platform::Key /*key*/) {}
    virtual void OnText(std::string_view /*text*/) {}
};

}  // namespace engine
