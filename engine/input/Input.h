#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "platform/Input.h"

namespace engine {

using platform::Key;

/// The pointer and the keys as they are in this frame, whatever the interface made of them.
class InputState : public Service<InputState> {
public:
    /// In world coordinates.
    Vec2 PointerPosition() const;
    bool WasPressed() const;
    bool IsHeld() const;
    bool WasReleased() const;
    bool WasKeyPressed(Key key) const;
};

inline InputState& Input() {
    return InputState::Current();
}

}  // namespace engine
