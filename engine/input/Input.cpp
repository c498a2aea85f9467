/*
 * Gathers events into the state of one frame: `BeginFrame` drops the last frame's presses,
 * releases and keys, then `Handle` adds new ones, while position and hold carry over.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

Vec2 InputState::PointerPosition() const {
    return ScreenToWorld(m_pixel);
}

bool InputState::WasKeyPressed(Key key) const {
    return std::ranges::count(m_keysPressed, key) > 0;
}

void InputState::BeginFrame() {
    m_wasPressed = false;
    m_wasReleased = false;
    m_keysPressed.clear();
}

void InputState::Handle(const platform::InputEvent& event) {
    using enum platform::InputEvent::Type;
    if (event.type == PointerDown || event.type == PointerMove || event.type == PointerUp) m_pixel = {event.x, event.y};

    if (event.type == PointerDown && !m_blocker) {
        m_wasPressed = true;
        m_isHeld = true;
    } else if (event.type == PointerUp || event.type == FocusLost) {
        // Only a held pointer can be released, and `|=` keeps an earlier release of the same
        // frame. Releases ignore the blocker, so a hold that began before it still ends.
        m_wasReleased |= m_isHeld;
        m_isHeld = false;
    } else if (event.type == KeyDown && !m_blocker) {
        m_keysPressed.push_back(event.key);
    }
}

}  // namespace engine
