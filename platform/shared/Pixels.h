#pragma once

// Work on pictures in main memory.

#include "platform/shared/Sdl.h"

namespace platform {

/// Null when the picture or its alpha cannot be decoded.
Surface DecodePixels(const EncodedPicture& picture);
/// A Gaussian blur, which leaves the picture opaque. `deviation` is in pixels.
void BlurPixels(SDL_Surface& surface, float deviation);

}  // namespace platform
