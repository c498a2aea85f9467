#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "platform/Input.h"

namespace engine {

class Object;

/// Routes the pointer and the keys to buttons, scroll views and input fields.
class UiEvents : public Service<UiEvents> {
public:
    /// The control pressed last. A press on anything else clears it.
    Object* Selected() const;
    void Select(Object* object);
    /// The front-most object that takes a tap at that point.
    Object* HitTest(Vec2 worldPoint) const;

    void Handle(const platform::InputEvent& event);
    /// Brings every row and column up to date now, as the engine does before it draws.
    void UpdateLayouts();
};

inline UiEvents& Ui() {
    return UiEvents::Current();
}

}  // namespace engine
