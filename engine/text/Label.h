#pragma once

#include <string>
#include <string_view>

#include "engine/render/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class FontStyle { Normal, Bold };

/// Lays text out in its object's rectangle. Understands "<color=#RRGGBBAA>" and "</color>" unless it is `literal`.
/// What its font lacks comes from the fallback faces.
///
/// Fields: text, font (slab, sans, arabic), fontSize, style (normal, bold), align (left, center, right), valign (top,
/// middle, bottom), wrap (false), lineSpacing, letterSpacing, shrink (true: down to minFontSize, to fit a rectangle
/// that has a size), minFontSize, ellipsis (cuts what still does not fit), literal, rightToLeft (shapes the text
/// itself), outline, outlineColor, shadow (an offset), shadowColor, bend (the radius of an arc; negative sags).
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& Text() const;
    void SetText(std::string_view text);
    const std::string& Font() const;
    void SetFont(std::string_view font);
    int FontSize() const;
    void SetFontSize(int size);
    FontStyle Style() const;
    void SetStyle(FontStyle style);
    TextAlign Align() const;
    void SetAlign(TextAlign align);
    void SetLiteral(bool literal);

    /// The measures are always current, at the full font size, whether the label is shown or not.
    /// The width of the longest line when nothing wraps.
    float PreferredWidth() const;
    /// The height and the count of the lines at the rectangle's width.
    float PreferredHeight() const;
    int LineCount() const;
    /// True when the text sticks out of the rectangle even after shrinking.
    bool Overflows() const;

    void Draw(Painter& painter) override;
};

}  // namespace engine
