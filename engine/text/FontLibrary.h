#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Service.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {

/// The typefaces under "Fonts/" and the texture that holds their glyphs, filled as text is drawn.
class FontLibrary : public Service<FontLibrary> {
public:
    /// The font, backed by sans and then arabic in the same weight. Stays valid as long as the engine runs.
    Typeface& GetTypeface(std::string_view font, bool bold);
    /// Whether every label can show the character, whatever its font and style.
    bool CanDraw(char32_t character);

    GlyphAtlas& Atlas() { return m_atlas; }

private:
    const platform::FontFace* OpenFace(const std::string& file);

    /// By file. A broken face stays here as null, so that it is reported once.
    std::map<std::string, std::unique_ptr<platform::FontFace>> m_faces;
    std::map<std::pair<std::string, bool>, Typeface> m_typefaces;
    GlyphAtlas m_atlas;
};

inline FontLibrary& Fonts() {
    return FontLibrary::Current();
}

}  // namespace engine
