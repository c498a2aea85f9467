/*
 * Builds typefaces on first request and keeps them, together with the font faces they draw from.
 * GetTypeface gives each typeface a list of callbacks into OpenFace, which keeps one opened face
 * per file, so typefaces with the same fallback share it.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"

namespace engine {
namespace {

/// Comes in one weight only, which is bold.
constexpr std::string_view kSlab = "slab";
constexpr std::string_view kSans = "sans";
constexpr std::string_view kArabic = "arabic";

std::string FaceFile(std::string_view font, bool bold) {
    return fmt::format("Fonts/{}{}.ttf", font, bold && font != kSlab ? "_bold" : "");
}

}  // namespace

Typeface& FontLibrary::GetTypeface(std::string_view font, bool bold) {
    // Slab asked for as normal or as bold thus shares one entry, and its fallbacks are the bold
    // files.
    bold = bold || font == kSlab;
    const std::pair key{std::string(font), bold};
    if (const auto found = m_typefaces.find(key); found != m_typefaces.end()) return found->second;

    std::vector<Typeface::FaceSource> faces;
    for (const std::string_view name : {font, kSans, kArabic}) {
        // The callback owns its file name, since `font` may view a string that does not outlive
        // this call.
        faces.push_back([this, file = FaceFile(name, bold)] { return OpenFace(file); });
    }
    return m_typefaces.emplace(key, Typeface(std::move(faces))).first->second;
}

bool FontLibrary::CanDraw(char32_t character) {
    return !GetTypeface(kSans, false).Find(character).missing && !GetTypeface(kSans, true).Find(character).missing;
}

const platform::FontFace* FontLibrary::OpenFace(const std::string& file) {
    const auto [entry, isNew] = m_faces.try_emplace(file);
    if (isNew) {
        if (auto bytes = Resources().ReadFile(file)) entry->second = Device().GetFonts().Open(std::move(*bytes));
        if (!entry->second) LogError("{}: the font is missing or broken", file);
    }
    return entry->second.get();
}

}  // namespace engine
