#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/templates/Values.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace engine {

enum class FontStyle { Normal, Bold };
template <>
inline constexpr std::string_view kEnumNames<FontStyle> = "normal bold";

/// Lays text out in its object's rectangle. Understands "<color=#RRGGBBAA>" and "</color>" unless it is `literal`.
/// What its font lacks comes from the fallback faces.
///
/// Fields: text, font (slab, sans, arabic), fontSize, style (normal, bold), align (left, center, right), valign (top,
/// middle, bottom), wrap (false), lineSpacing (a factor), letterSpacing, shrink (true: down to minFontSize, to fit a
/// rectangle that has a size), minFontSize, ellipsis (cuts what still does not fit), literal, rightToLeft (shapes the
/// text itself), outline, outlineColor, shadow (an offset), shadowColor, bend (the radius of an arc; negative sags).
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    const std::string& Font() const { return m_font; }
    void SetFont(std::string_view font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    FontStyle Style() const { return m_style; }
    void SetStyle(FontStyle style);
    TextAlign Align() const { return m_align; }
    void SetAlign(TextAlign align);
    void SetLiteral(bool literal);
    void SetRightToLeft(bool rightToLeft);
    /// Shows a caret after that many characters, or none.
    void SetCaret(std::optional<int> index) { m_caret = index; }
    std::optional<int> Caret() const { return m_caret; }

    /// The measures are always current, at the full font size, whether the label is shown or not.
    /// The width of the longest line when nothing wraps.
    float PreferredWidth() const;
    /// The height and the count of the lines at the rectangle's width.
    float PreferredHeight() const;
    int LineCount() const;
    /// True when the text sticks out of the rectangle even after shrinking.
    bool Overflows() const;

    void Draw(Painter& painter) override;

private:
    /// What was worked out from the fields; each piece is dropped when something that it follows from changes.
    struct Cache {
        RichText rich;
        bool isParsed = false;
        Typeface* typeface = nullptr;
        Rect rect;
        std::optional<TextMeasures> measures;
        std::optional<TextLayout> layout;
        std::optional<TextMesh> mesh;
        TextLook look;
    };

    template <class V>
    void Change(V& field, const V& value);
    void TextChanged();
    void SettingsChanged();
    void DropLayout() const;
    void Refresh() const;

    TextSettings Settings() const;
    const TextMeasures& Measures() const;
    const TextLayout& Layout() const;
    int ChoosePixelSize(float fontSize, float magnification);

    std::string m_text;
    std::string m_font = "slab";
    int m_fontSize = 40;
    int m_minFontSize = 16;
    FontStyle m_style = FontStyle::Normal;
    TextAlign m_align = TextAlign::Center;
    VerticalAlign m_valign = VerticalAlign::Middle;
    float m_lineSpacing = 1;
    float m_letterSpacing = 0;
    bool m_wrap = false;
    bool m_shrink = true;
    bool m_ellipsis = false;
    bool m_literal = false;
    bool m_rightToLeft = false;

    float m_outline = 0;
    Color m_outlineColor = Color::Gray(0);
    Vec2 m_shadow{0};
    Color m_shadowColor = Color::Gray(0, 0.5f);
    float m_bend = 0;

    std::optional<int> m_caret;
    float m_lastMagnification = 0;
    mutable Cache m_cache;
};

}  // namespace engine
