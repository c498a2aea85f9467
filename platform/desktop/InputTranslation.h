#pragma once

#include <SDL_events.h>

#include <optional>

#include "platform/Graphics.h"
#include "platform/Input.h"

namespace platform {

/// The pointer, wheel, key or text event that an SDL event stands for, if any. SDL reports the first finger as the
/// mouse. `window` is in the units of SDL's events, which on a dense display are not pixels.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Size screen, Size window);

}  // namespace platform
