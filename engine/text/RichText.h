#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A text with its colour tags taken out.
struct RichText {
    std::u32string characters;
    /// One for each character; empty outside all tags.
    std::vector<std::optional<Color>> colors;
};

/// Reads "<color=#RRGGBB>", "<color=#RRGGBBAA>" and "</color>", which nest. Anything else is text.
RichText ParseRichText(std::string_view text);
RichText PlainText(std::string_view text);

}  // namespace engine
