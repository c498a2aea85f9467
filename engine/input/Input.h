#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "platform/Input.h"

namespace engine {

using platform::Key;

/// The pointer and the keys as they are in this frame, whatever the interface made of them.
class InputState : public Service<InputState> {
public:
    /// In world coordinates.
    Vec2 PointerPosition() const;
    bool WasPressed() const { return m_wasPressed; }
    bool IsHeld() const { return m_isHeld; }
    bool WasReleased() const { return m_wasReleased; }
    bool WasKeyPressed(Key key) const;

    /// While `owner` lives, new presses and keys go to the interface alone, and nobody reads them here. For something
    /// that covers the whole screen.
    void BlockFor(const Tracked& owner) { m_blocker = &owner; }

private:
    friend class Engine;

    void BeginFrame();
    void Handle(const platform::InputEvent& event);

    Vec2 m_pixel{0};
    bool m_wasPressed = false;
    bool m_isHeld = false;
    bool m_wasReleased = false;
    std::vector<Key> m_keysPressed;
    Ref<const Tracked> m_blocker;
};

inline InputState& Input() {
    return InputState::Current();
}

}  // namespace engine
