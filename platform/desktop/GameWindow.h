#pragma once

// Opens the display and the game's window on it.

#include "platform/shared/Sdl.h"

namespace platform {

/// Call before SDL's video starts.
void ChooseVideoDrivers();
/// Resizable, and the largest 16:9 that fits the display. Null when it fails.
Window OpenGameWindow(const char* title);
Size SizeOf(SDL_Window& window);

}  // namespace platform
