#include "tools/bake/Opacity.h"

#include <algorithm>

namespace bake {
namespace {

/// What an element inherits; at first, SVG's defaults.
struct Paint {
    bool fills = true;
    bool strokes = false;
};

/// Whether more may have a say in how the element is painted than `fill`, `stroke` and `opacity`. One with an id can
/// be used elsewhere, and inherits from there.
bool IsIntricate(const engine::DataNode& element) {
    return std::ranges::any_of(element.attributes, [](const engine::DataAttribute& attribute) {
        const std::string& name = attribute.name;
        return name == "id" || name == "style" || name == "filter" || name.starts_with("marker") ||
               name.ends_with("-opacity") || attribute.value == "inherit";
    });
}

bool IsShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "polygon";
}

void Fold(engine::DataNode& element, Paint paint) {
    if (IsIntricate(element)) return;
    if (const std::string* fill = element.Find("fill")) paint.fills = *fill != "none";
    if (const std::string* stroke = element.Find("stroke")) paint.strokes = *stroke != "none";
    if (element.name == "g") {
        for (engine::DataNode& child : element.children) Fold(child, paint);
    } else if (IsShape(element.name) && paint.fills != paint.strokes) {
        for (engine::DataAttribute& attribute : element.attributes) {
            if (attribute.name == "opacity") attribute.name = paint.fills ? "fill-opacity" : "stroke-opacity";
        }
    }
}

}  // namespace

void FoldOpacity(engine::DataNode& drawing) {
    for (engine::DataNode& child : drawing.children) Fold(child, {});
}

}  // namespace bake
