/*
 * Finds the first face in an ordered list that has a character, and caches glyphs and kerning
 * pairs so that each is worked out once.
 */
#include "engine/text/Typeface.h"

#include "engine/text/Unicode.h"

namespace engine {

const Typeface::Glyph& Typeface::Find(char32_t character) {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew) entry->second = Search(character);
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so "AV" and "VA" are separate entries. Pairs
    // from different faces keep 0.
    const auto [entry, isNew] = m_kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (isNew) {
        const platform::FontFace* face = Find(left).face;
        if (face && face == Find(right).face) entry->second = face->Kerning(left, right);
    }
    return entry->second;
}

Typeface::Glyph Typeface::Search(char32_t character) const {
    if (IsInvisible(character)) return {};
    const platform::FontFace* first = nullptr;
    for (const FaceSource& source : m_faces) {
        const platform::FontFace* face = source();
        if (!first) first = face;
        // A space keeps its advance but gets no face, so nothing is drawn for it.
        if (face && face->HasGlyph(character)) return {IsSpace(character) ? nullptr : face, face->Advance(character)};
    }
    return {first, first ? first->Advance(character) : 0, true};
}

}  // namespace engine
