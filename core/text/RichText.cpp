/*
 * Turns highlight markers into colour, either as rich-text tags around whole passages or as one
 * colour per character for text that is being typed out. `BuildTextListWithColors` prepares the
 * characters once, and `BuildStringByDrawTextProcents` then tags them one by one for the fraction
 * shown. When the fraction reaches 1 it switches to the shorter tagged text, so `text` and
 * `characters` must come from the same source.
 */
#include "core/text/RichText.h"

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "core/util/Assert.h"
#include "engine/text/Unicode.h"

namespace {

constexpr engine::Color kHighlightColor = engine::Color::FromBytes(33, 132, 225);
constexpr std::string_view kColorClose = "</color>";
/// The alpha that each character past the typed ones loses.
constexpr float kFadeStep = 0.1f;

int ToByte(float component) {
    // Clamped first, so that the result fits two hex digits, then cut down: 0.5 gives 127.
    return static_cast<int>(std::clamp(component, 0.0f, 1.0f) * 255);
}

std::string ColorOpen(engine::Color color) {
    return fmt::format("<color={}>", CommonFunctions::ConvertColorToHex(color));
}

std::string Colored(std::string_view text, engine::Color color) {
    return ColorOpen(color).append(text).append(kColorClose);
}

bool SkipMarker(std::u32string_view& text, std::string_view marker) {
    // `substr` stops at the end of the text, so a rest shorter than the marker has a different
    // length and does not match. The view moves on only after a match.
    if (!std::ranges::equal(text.substr(0, marker.size()), marker, {}, {}, [](char c) { return char32_t(c); })) {
        return false;
    }
    text.remove_prefix(marker.size());
    return true;
}

}  // namespace

std::string WithoutHighlightMarkers(std::string_view text) {
    std::string plain(text);
    ReplaceAll(plain, kHighlightOpen, "");
    ReplaceAll(plain, kHighlightClose, "");
    return plain;
}

namespace CommonFunctions {

engine::Color GetColorByTag(std::string_view tagName) {
    // Another tag name raises an assertion and gives a default colour.
    return myassert(tagName == "cp") ? kHighlightColor : engine::Color{};
}

std::string ConvertColorToHex(engine::Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

std::string BuildTextWithColorTags(std::string_view text, engine::Color color) {
    const bool hasOwnColor = color.r != 1 && color.g != 1 && color.b != 1;
    std::string tagged = hasOwnColor ? Colored(text, color) : std::string(text);
    // The highlight tags end up inside the outer colour pair, if there is one, so text after a
    // highlight falls back to that colour.
    ReplaceAll(tagged, kHighlightOpen, ColorOpen(kHighlightColor));
    ReplaceAll(tagged, kHighlightClose, kColorClose);
    return tagged;
}

std::vector<ColoredCharacter> BuildTextListWithColors(std::string_view text, engine::Color color) {
    const std::u32string decoded = engine::DecodeUtf8(text);
    std::vector<ColoredCharacter> characters;
    int openHighlights = 0;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (SkipMarker(rest, kHighlightOpen)) {
            ++openHighlights;
        } else if (SkipMarker(rest, kHighlightClose)) {
            // Counted rather than switched on and off, so nested highlights end with the outermost
            // marker. A closing marker without an opening one is held at 0 and cannot cancel a
            // later highlight.
            openHighlights = std::max(openHighlights - 1, 0);
        } else {
            // Markers are consumed above and get no entry, so the list holds just what is drawn.
            characters.push_back({rest.front(), openHighlights > 0 ? kHighlightColor : color});
            rest.remove_prefix(1);
        }
    }
    return characters;
}

std::string BuildStringByDrawTextProcents(std::string_view text, float shownFraction, engine::Color color,
                                          const std::vector<ColoredCharacter>& characters) {
    if (shownFraction >= 1) return BuildTextWithColorTags(text, color);

    // In a text of 20 characters without markers, a fraction of 0.5 gives 10. Indexes 0 to 10 are
    // opaque, index 11 has an alpha of about 0.9, index 12 about 0.8, and so on down to 0.
    const float lastTyped = std::trunc(static_cast<float>(engine::CountCharacters(text)) * shownFraction);
    std::string typed;
    float alpha = 1;
    // Characters not yet typed are written out as well, only transparent, so they already take up
    // their place in the line.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (static_cast<float>(i) > lastTyped) alpha = std::max(alpha - kFadeStep, 0.0f);
        typed += Colored(engine::EncodeUtf8(characters[i].character), characters[i].color.WithAlpha(alpha));
    }
    return typed;
}

}  // namespace CommonFunctions
