#pragma once

#include <span>

#include "engine/data/DataNode.h"
#include "tools/bake/Image.h"

// Turning expanded SVG elements into pixels.
namespace bake {

/// The area of the drawing that an image shows.
struct ViewBox {
    double left = 0, top = 0, width = 0, height = 0;
};

std::string EscapeXml(std::string_view text);
std::string ToXml(std::span<const engine::DataNode> elements);

/// Throws a `Failure` at the first element that is not SVG or that refers to an id which nothing defines. The renderer
/// would skip both in silence, and the first is what a misspelt macro looks like.
void CheckSvg(std::span<const engine::DataNode> elements, std::span<const engine::DataNode> shared);

Image RenderSvg(std::string_view content, const ViewBox& view, int width, int height);

}  // namespace bake
