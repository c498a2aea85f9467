/*
 * Opens fonts from memory with FreeType and lays out right-to-left lines with FriBidi. Faces
 * measure in ems, independent of size, and rasterize at a given pixel size. Each face shares
 * ownership of the FreeType library with the object that opened it. Shaping works on characters,
 * not on glyph numbers: it returns presentation forms in visual order, together with the place in
 * the line that each came from.
 */
#include "platform/shared/FreeTypeFonts.h"

#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/shared/PairKerning.h"

namespace platform {
namespace {

// FreeType's outline coordinates count 64ths of a pixel.
constexpr float kSubpixels = 64;

using Library = std::shared_ptr<FT_LibraryRec_>;

// Packs the rows tightly. It expects one byte per pixel, which the normal render mode gives.
GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    bitmap.coverage.reserve(source.width * source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch is the distance between rows in memory and can exceed the width.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

// Asks for the length first, then for the bytes. A font without the table gives an empty vector.
std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
    return table;
}

// The other methods use the face unchecked, so IsUsable must hold before they are called; Open
// sees to that.
class FreeTypeFace final : public FontFace {
public:
    FreeTypeFace(Library library, std::string bytes) : m_library(std::move(library)), m_bytes(std::move(bytes)) {
        const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
        if (FT_New_Memory_Face(m_library.get(), data, static_cast<FT_Long>(m_bytes.size()), 0, &m_face) != 0) {
            m_face = nullptr;
            return;
        }
        // Read once here, so that looking up a pair does not load the table again.
        m_kerning = PairKerning(ReadTable(m_face, TTAG_GPOS));
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    // Runs before the members go, so the bytes and the library are still there while the face
    // closes.
    ~FreeTypeFace() override { FT_Done_Face(m_face); }

    // Fonts made of bitmaps alone are refused: they have no outlines to scale and no em to measure
    // by.
    bool IsUsable() const { return m_face && FT_IS_SCALABLE(m_face); }

    // Index 0 is the font's glyph for missing characters.
    bool HasGlyph(char32_t character) const override { return Index(character) != 0; }

    float Advance(char32_t character) const override {
        FT_Fixed advance = 0;
        // Unscaled, so the result is in font units. If it fails, the advance stays 0.
        FT_Get_Advance(m_face, Index(character), FT_LOAD_NO_SCALE, &advance);
        return ToEms(advance);
    }

    float Kerning(char32_t left, char32_t right) const override {
        // A font lists its pairs in reading order, which these are not in when they run from right to left.
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(left)) || FRIBIDI_IS_RTL(fribidi_get_bidi_type(right))) return 0;
        return ToEms(m_kerning.Between(Index(left), Index(right)));
    }

    GlyphBitmap Rasterize(char32_t character, int pixelSize, float outline) const override {
        FT_Glyph glyph = nullptr;
        // A width of 0 means the same as the height. Without hinting, shapes keep the proportions
        // that the unscaled advances assume.
        if (FT_Set_Pixel_Sizes(m_face, 0, pixelSize) != 0 ||
            FT_Load_Glyph(m_face, Index(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
            return {};
        }
        if (outline > 0) Fatten(glyph, outline);
        GlyphBitmap bitmap;
        // On success this frees the outline and puts the bitmap in its place; on failure the
        // outline stays. Either way one glyph is left to free below.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return bitmap;
    }

private:
    FT_UInt Index(char32_t character) const { return FT_Get_Char_Index(m_face, character); }
    // With 2048 units to the em, 1024 units are 0.5.
    float ToEms(FT_Long units) const { return static_cast<float>(units) / m_face->units_per_EM; }

    // Grows the glyph by the given distance on all sides. If there is no stroker, the glyph stays
    // as it was.
    void Fatten(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_library.get(), &stroker) != 0) return;
        // The radius is in 64ths too: 1.5 pixels are 96.
        FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border, whose filled shape covers the letter as well as its rim, and
        // replaces the glyph with it.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Library m_library;
    std::string m_bytes;  ///< FreeType reads from these for as long as the face is open.
    FT_Face m_face = nullptr;
    PairKerning m_kerning;
};

class FreeTypeFonts final : public Fonts {
public:
    FreeTypeFonts() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) m_library = Library(library, FT_Done_FreeType);
    }

    std::unique_ptr<FontFace> Open(std::string bytes) override {
        auto face = std::make_unique<FreeTypeFace>(m_library, std::move(bytes));
        if (!face->IsUsable()) return nullptr;
        return face;
    }

    // Three Hebrew letters come back reversed, with origins 2, 1, 0. The result and the origins
    // have the same length, which may be less than the line's.
    std::u32string ShapeRightToLeft(std::u32string_view line, std::vector<int>& origins) override {
        const auto length = static_cast<FriBidiStrIndex>(line.size());
        origins.resize(line.size());
        // FriBidi permutes the map that it is given, so it has to start as the identity.
        std::iota(origins.begin(), origins.end(), 0);
        if (line.empty()) return {};

        std::vector<FriBidiChar> text(line.begin(), line.end());
        std::vector<FriBidiCharType> types(line.size());
        std::vector<FriBidiBracketType> brackets(line.size());
        std::vector<FriBidiLevel> levels(line.size());
        std::vector<FriBidiArabicProp> joins(line.size());
        FriBidiParType direction = FRIBIDI_PAR_RTL;
        fribidi_get_bidi_types(text.data(), length, types.data());
        fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
            // The origins are still the identity here, so they match the unshaped line.
            return std::u32string(line);
        }
        fribidi_get_joining_types(text.data(), length, joins.data());
        // Joining depends on a letter's neighbours in reading order, so it comes before the
        // reordering.
        fribidi_join_arabic(types.data(), length, levels.data(), joins.data());
        fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joins.data(), text.data());
        // No flags, so a vowel mark stays before its letter: it takes no room and reaches to the right, over it.
        if (!fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr, origins.data())) {
            return std::u32string(line);
        }

        // A lam-alef is one glyph for two letters; the second place holds a filler.
        std::erase_if(origins, [&](int origin) { return text[origin] == FRIBIDI_CHAR_FILL; });
        std::u32string shaped;
        // The text itself was not reordered, only the map, so each character is fetched through
        // its origin.
        for (const int origin : origins) shaped += static_cast<char32_t>(text[origin]);
        return shaped;
    }

private:
    Library m_library;
};

}  // namespace

std::unique_ptr<Fonts> MakeFonts() {
    return std::make_unique<FreeTypeFonts>();
}

}  // namespace platform
