#pragma once

#include <string>

namespace platform {

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, F9, F12, Grave };

/// Something the player did. The mouse's first button and the first finger are the same pointer.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, FocusLost, FocusGained };

    Type type = Type::PointerMove;
    float x = 0, y = 0;  ///< Logical screen pixels from the top left; for the wheel, its notches (y up).
    Key key = Key::Escape;
    std::string text = {};
};

}  // namespace platform
