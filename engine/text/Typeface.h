#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Fonts.h"

namespace engine {

/// A font together with its fallbacks: finds the face that draws a character, and remembers its measures.
class Typeface {
public:
    /// Opens a face when it is first needed; gives null for a broken one.
    using FaceSource = std::function<const platform::FontFace*()>;

    struct Glyph {
        const platform::FontFace* face = nullptr;  ///< Null when there is nothing to draw.
        float advance = 0;                         ///< In ems.
        bool missing = false;                      ///< No face has it, so it is shown as a face's empty box.
    };

    explicit Typeface(std::vector<FaceSource> faces) : m_faces(std::move(faces)) {}

    const Glyph& Find(char32_t character);
    /// In ems.
    float Kerning(char32_t left, char32_t right);

private:
    Glyph Search(char32_t character) const;

    std::vector<FaceSource> m_faces;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, float> m_kerning;
};

}  // namespace engine
