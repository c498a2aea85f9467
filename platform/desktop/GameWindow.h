#pragma once

// Opens the display and the game's window on it.

#include "platform/shared/Sdl.h"

namespace platform {

/// Chooses the drivers and makes the first finger the pointer. Call before SDL's video starts.
void PrepareVideo();
/// Resizable, and the largest 16:9 that fits the display. Null when it fails.
Window OpenGameWindow(const char* title);
Size SizeOf(SDL_Window& window);

}  // namespace platform
