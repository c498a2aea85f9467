#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< From the pen to the top left corner, y up.
    std::vector<std::uint8_t> coverage;
};

/// One typeface. Measures are in ems, so that they scale to any size.
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual bool HasGlyph(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    /// `outline` fattens the shape by that many pixels all round.
    virtual GlyphBitmap Rasterize(char32_t character, int pixelSize, float outline) const = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    /// Null when the bytes are no font.
    virtual std::unique_ptr<FontFace> Open(std::string bytes) = 0;
    /// One line of a right-to-left paragraph, with its letters joined and in the order in which they are drawn.
    /// `origins` receives, for each character of the result, its index in `line`.
    virtual std::u32string ShapeRightToLeft(std::u32string_view line, std::vector<int>& origins) = 0;
};

}  // namespace platform
