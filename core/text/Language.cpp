#include "core/text/Language.h"

#include <algorithm>

#include "core/text/RichText.h"
#include "core/text/Strings.h"
#include "engine/text/RightToLeft.h"

bool Language::IsKnown(std::string_view postfix) {
    return std::ranges::find(kAll, postfix) != kAll.end();
}

bool IsPersian() {
    return Globals::gCurrentLangPostfix == Language::kPersian;
}

std::string ShapePersian(std::string_view text) {
    std::string shaped = engine::ShapeRightToLeft(text);
    // The line was reversed, so the marker that opened a highlight now stands at its far end.
    ReplaceAll(shaped, ">cp<", kHighlightClose);
    ReplaceAll(shaped, ">/cp<", kHighlightOpen);
    return WithoutNonJoiners(std::move(shaped));
}

std::string FixForDisplay(std::string_view text) {
    return IsPersian() ? ShapePersian(text) : std::string(text);
}

std::string WithoutNonJoiners(std::string text) {
    ReplaceAll(text, "\u200C", "");
    return text;
}
