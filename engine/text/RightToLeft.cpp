#include "engine/text/RightToLeft.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/text/Unicode.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"

namespace engine {
namespace {

constexpr std::u32string_view kOpen = U"<cp>";
constexpr std::u32string_view kClose = U"</cp>";
constexpr std::u32string_view kMirroredOpen = U">cp<";
constexpr std::u32string_view kMirroredClose = U">/cp<";

struct MarkedLine {
    std::u32string characters;
    std::vector<bool> highlighted;
};

/// The markers would be reordered like any Latin word, so they are taken out and remembered for each character.
MarkedLine TakeOutMarkers(std::u32string_view line, bool& highlighting) {
    // A caller that wraps first and shapes line by line hands in highlights that began on an earlier line.
    if (line.find(kClose) < line.find(kOpen)) highlighting = true;
    MarkedLine marked;
    while (!line.empty()) {
        if (line.starts_with(kOpen) || line.starts_with(kClose)) {
            highlighting = line.starts_with(kOpen);
            line.remove_prefix(highlighting ? kOpen.size() : kClose.size());
        } else {
            marked.characters += line.front();
            marked.highlighted.push_back(highlighting);
            line.remove_prefix(1);
        }
    }
    return marked;
}

/// Every highlighted stretch of the result is enclosed by itself: what closed it in reading order is now on its left.
std::u32string ShapeLine(const MarkedLine& line) {
    std::vector<int> origins;
    const std::u32string shaped = Device().GetFonts().ShapeRightToLeft(line.characters, origins);
    std::u32string result;
    bool inside = false;
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        if (line.highlighted[origins[i]] != inside) {
            inside = !inside;
            result += inside ? kMirroredClose : kMirroredOpen;
        }
        result += shaped[i];
    }
    if (inside) result += kMirroredOpen;
    return result;
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text) {
    std::string result;
    bool highlighting = false;
    while (true) {
        const std::size_t end = text.find('\n');
        result += EncodeUtf8(ShapeLine(TakeOutMarkers(DecodeUtf8(text.substr(0, end)), highlighting)));
        if (end == std::string_view::npos) return result;
        result += '\n';
        text.remove_prefix(end + 1);
    }
}

}  // namespace engine
