/*
 * Turns a label's fields into quads in stages and caches the result of each in m_cache. Setters
 * store values and discard what is stale; the work waits until Measures, Layout or Draw needs it.
 * Measures and Layout call Refresh first, which parses the text, reads the object's rectangle and
 * looks up the typeface, dropping later stages that no longer hold. Draw then rebuilds the mesh if
 * it was dropped or if the look or the glyph atlas has changed.
 */
#include "engine/text/Label.h"

#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

/// How far glyphs may be stretched while their label is changing size.
constexpr float kMaxStretch = 1.3f;

}  // namespace

// The words follow the order of the enumerators.
template <>
inline constexpr std::string_view kEnumNames<TextAlign> = "left center right";
template <>
inline constexpr std::string_view kEnumNames<VerticalAlign> = "top middle bottom";

ENGINE_COMPONENT(Label);

void Label::Describe(Fields<Label>& fields) {
    // The fields from outline on have no callback: they do not affect the layout, and Draw notices
    // them by comparing the look.
    fields.Inherit<Graphic>()
        .Add("text", &Label::m_text, &Label::TextChanged)
        .Add("literal", &Label::m_literal, &Label::TextChanged)
        .Add("font", &Label::m_font, &Label::SettingsChanged)
        .Add("fontSize", &Label::m_fontSize, &Label::SettingsChanged)
        .Add("minFontSize", &Label::m_minFontSize, &Label::SettingsChanged)
        .Add("style", &Label::m_style, &Label::SettingsChanged)
        .Add("align", &Label::m_align, &Label::SettingsChanged)
        .Add("valign", &Label::m_valign, &Label::SettingsChanged)
        .Add("lineSpacing", &Label::m_lineSpacing, &Label::SettingsChanged)
        .Add("letterSpacing", &Label::m_letterSpacing, &Label::SettingsChanged)
        .Add("wrap", &Label::m_wrap, &Label::SettingsChanged)
        .Add("shrink", &Label::m_shrink, &Label::SettingsChanged)
        .Add("ellipsis", &Label::m_ellipsis, &Label::SettingsChanged)
        .Add("rightToLeft", &Label::m_rightToLeft, &Label::SettingsChanged)
        .Add("outline", &Label::m_outline)
        .Add("outlineColor", &Label::m_outlineColor)
        .Add("shadow", &Label::m_shadow)
        .Add("shadowColor", &Label::m_shadowColor)
        .Add("bend", &Label::m_bend);
}

template <class V>
void Label::Change(V& field, const V& value) {
    // Setting the same value again keeps the cached layout, so callers may do it on every frame.
    if (field == value) return;
    field = value;
    SettingsChanged();
}

void Label::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    TextChanged();
}

void Label::SetFont(std::string_view font) {
    Change(m_font, std::string(font));
}

void Label::SetFontSize(int size) {
    Change(m_fontSize, size);
}

void Label::SetStyle(FontStyle style) {
    Change(m_style, style);
}

void Label::SetAlign(TextAlign align) {
    Change(m_align, align);
}

void Label::SetRightToLeft(bool rightToLeft) {
    Change(m_rightToLeft, rightToLeft);
}

void Label::SetLiteral(bool literal) {
    m_literal = literal;
    TextChanged();
}

float Label::PreferredWidth() const {
    return Measures().unwrappedWidth;
}

float Label::PreferredHeight() const {
    return Measures().height;
}

int Label::LineCount() const {
    return Measures().lineCount;
}

bool Label::Overflows() const {
    return Layout().overflows;
}

void Label::Draw(Painter& painter) {
    // Layout comes first, since its Refresh also brings the rectangle, typeface and colours used
    // below up to date.
    const TextLayout& layout = Layout();
    // Outline and shadow shrink with the text: when 40 is shrunk to 20, an outline of 4 becomes 2.
    const float shrinkage = layout.fontSize / static_cast<float>(Settings().fontSize);
    const TextLook look{.color = GetColor(),
                        .outline = m_outline * shrinkage,
                        .outlineColor = m_outlineColor,
                        .shadow = m_shadow * shrinkage,
                        .shadowColor = m_shadowColor,
                        .bend = m_bend,
                        .bendOrigin = m_cache.rect.Center(),
                        .pixelSize = ChoosePixelSize(layout.fontSize, painter.Magnification())};
    std::optional<TextMesh>& mesh = m_cache.mesh;
    // Entries from an older atlas generation point into a texture that is no longer current.
    if (!mesh || look != m_cache.look || mesh->atlasGeneration != Fonts().Atlas().Generation()) {
        mesh = BuildTextMesh(layout, *m_cache.typeface, m_cache.rich.colors, look);
        m_cache.look = look;
    }
    // The texture is fetched after the build, since adding glyphs can replace it.
    if (!mesh->quads.empty()) painter.DrawQuads(Fonts().Atlas().Texture(), mesh->quads);

    if (m_caret) {
        std::vector<MeshVertex> bar;
        AppendQuad(bar, CaretRect(layout, Settings(), m_cache.rect, *m_caret), {}, GetColor());
        painter.DrawQuads(nullptr, bar);
    }
}

/// At rest, the step that suits the screen. While the scale changes the label keeps its glyphs, and one that grows out
/// of them goes straight to its natural size, so that a pop-in does not rasterise every step on the way.
int Label::ChoosePixelSize(float fontSize, float magnification) {
    const bool atRest = magnification == m_lastMagnification;
    m_lastMagnification = magnification;
    if (atRest) return GlyphAtlas::SizeStep(fontSize * magnification);
    const int current = m_cache.look.pixelSize;
    // With glyphs of 40 and a font size of 40, a magnification of 1.2 needs 48, which is below 52,
    // and keeps them; 1.5 needs 60 and moves on to the step 64.
    if (fontSize * magnification < static_cast<float>(current) * kMaxStretch) return current;
    // Below full scale this aims at magnification 1: a label of size 40 seen at 0.6 gets 40, not
    // the 26 that would do for now.
    return GlyphAtlas::SizeStep(fontSize * std::max(magnification, 1.0f));
}

void Label::TextChanged() {
    // The layout stays for now; Refresh drops it if the parsed characters turn out to differ.
    m_cache.isParsed = false;
}

void Label::SettingsChanged() {
    m_cache.typeface = nullptr;
    DropLayout();
}

void Label::DropLayout() const {
    m_cache.measures.reset();
    m_cache.layout.reset();
    m_cache.mesh.reset();
}

void Label::Refresh() const {
    if (!m_cache.isParsed) {
        RichText rich = m_literal ? PlainText(m_text) : ParseRichText(m_text);
        if (rich.characters != m_cache.rich.characters) DropLayout();  // New colours alone move nothing.
        m_cache.rich = std::move(rich);
        // The mesh is built with the colours, so it goes even when the layout stays.
        m_cache.mesh.reset();
        m_cache.isParsed = true;
    }
    if (const Rect rect = GetObject().LocalRect(); rect != m_cache.rect) {
        m_cache.rect = rect;
        DropLayout();
    }
    if (!m_cache.typeface) m_cache.typeface = &Fonts().GetTypeface(m_font, m_style == FontStyle::Bold);
}

TextSettings Label::Settings() const {
    // At least 1, because Draw and the layout divide by it.
    const int fontSize = std::max(m_fontSize, 1);
    // Without shrink both sizes are equal, which leaves FittingSize nothing to search.
    return {.fontSize = fontSize,
            .minFontSize = m_shrink ? m_minFontSize : fontSize,
            .align = m_align,
            .valign = m_valign,
            .lineSpacing = m_lineSpacing,
            .letterSpacing = m_letterSpacing,
            .wrap = m_wrap,
            .ellipsis = m_ellipsis,
            .rightToLeft = m_rightToLeft};
}

const TextMeasures& Label::Measures() const {
    Refresh();
    if (!m_cache.measures) {
        // Takes only the rectangle's width and the full font size, so the height can exceed the
        // rectangle's where Layout would have shrunk the text.
        m_cache.measures = MeasureText(m_cache.rich.characters, *m_cache.typeface, Settings(), m_cache.rect.Size().x);
    }
    return *m_cache.measures;
}

const TextLayout& Label::Layout() const {
    Refresh();
    if (!m_cache.layout) {
        m_cache.layout = LayOutText(m_cache.rich.characters, *m_cache.typeface, Settings(), m_cache.rect);
    }
    return *m_cache.layout;
}

}  // namespace engine
