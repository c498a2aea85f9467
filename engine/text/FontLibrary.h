#pragma once

#include "engine/base/Service.h"

namespace engine {

/// The typefaces under "Fonts/" and the texture that holds their glyphs, filled as text is drawn.
class FontLibrary : public Service<FontLibrary> {};

}  // namespace engine
