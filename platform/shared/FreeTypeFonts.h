#pragma once

#include <memory>

#include "platform/Fonts.h"

namespace platform {

/// Glyphs from FreeType, right-to-left shaping from FriBidi. A face may outlive the object that opened it.
std::unique_ptr<Fonts> MakeFonts();

}  // namespace platform
