/*
 * Packs rasterised glyphs into one texture and remembers where each one lies. Get looks a glyph up
 * by face, character, size and outline, and on a miss passes the bitmap to Add, which finds room
 * through Reserve and writes the pixels. When Reserve finds none, StartOver brings in a new
 * texture and forgets all entries, so callers must compare Generation before they reuse one.
 */
#include "engine/text/GlyphAtlas.h"

#include <array>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
constexpr std::array kSizeSteps{16, 20, 26, 32, 40, 50, 64, 80, 104, 136, 176};
/// Clear pixels round every glyph, so that filtering fades its edge out and never reaches a neighbour.
constexpr int kMargin = 1;
constexpr int kRowHeightStep = 8;
constexpr float kOutlineStep = 0.25f;

std::vector<std::uint8_t> ToWhiteRgba(const platform::GlyphBitmap& bitmap) {
    std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4, 255);
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) rgba[i * 4 + 3] = bitmap.coverage[i];
    return rgba;
}

}  // namespace

int GlyphAtlas::SizeStep(float pixels) {
    // Takes the next step up, so that glyphs are shrunk rather than stretched: 27 gives 32. Beyond
    // the last step there is only 176.
    const auto step = std::ranges::lower_bound(kSizeSteps, std::round(pixels));
    return step == kSizeSteps.end() ? kSizeSteps.back() : *step;
}

GlyphAtlas::Entry GlyphAtlas::Get(const platform::FontFace& face, char32_t character, int pixelSize, float outline) {
    const int outlineSteps = static_cast<int>(std::lround(outline / kOutlineStep));
    const Key key{character, pixelSize, outlineSteps, &face};
    if (const auto found = m_entries.find(key); found != m_entries.end()) return found->second;
    const Entry entry = Add(face.Rasterize(character, pixelSize, outlineSteps * kOutlineStep));
    // Stored only after Add, which may clear the map on its way. Empty entries are kept too, so a
    // glyph without pixels is not rasterised again.
    m_entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const platform::GlyphBitmap& bitmap) {
    const platform::Size size{bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin};
    // A glyph no larger than the first texture fits on any empty one, so the second Reserve below
    // finds room.
    if (bitmap.coverage.empty() || std::max(size.width, size.height) > kFirstSide) return {};
    auto corner = Reserve(size);
    if (!corner) {
        StartOver();
        corner = Reserve(size);
    }
    if (!m_texture) return {};
    m_texture->Write(corner->x + kMargin, corner->y + kMargin, {bitmap.width, bitmap.height}, ToWhiteRgba(bitmap));

    const Vec2 extent(size.width, size.height);
    const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
    const auto side = static_cast<float>(m_side);
    return {{bottomLeft, bottomLeft + extent}, {Vec2(*corner) / side, (Vec2(*corner) + extent) / side}};
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(platform::Size size) {
    // Rounded up to a multiple of 8 so that glyphs of similar height share rows: 29 becomes 32.
    const int height = (size.height + kRowHeightStep - 1) / kRowHeightStep * kRowHeightStep;
    auto row = std::ranges::find_if(
        m_rows, [&](const Row& other) { return other.height == height && other.used + size.width <= m_side; });
    if (row == m_rows.end()) {
        const int top = m_rows.empty() ? 0 : m_rows.back().top + m_rows.back().height;
        if (top + height > m_side) return std::nullopt;
        row = m_rows.insert(row, {top, height, 0});
    }
    const glm::ivec2 corner(row->used, row->top);
    row->used += size.width;
    return corner;
}

void GlyphAtlas::StartOver() {
    // The side starts at 0, so the very first glyph comes here too: 0 gives 1024, then 2048, which
    // is kept.
    m_side = std::clamp(m_side * 2, kFirstSide, kLargestSide);
    m_texture = Device().GetGraphics().CreateTexture({m_side, m_side});
    m_entries.clear();
    m_rows.clear();
    ++m_generation;
}

}  // namespace engine
