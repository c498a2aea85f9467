#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Joins the letters of Persian text and puts each line in the order in which a label draws it. The highlight markers
/// come out mirrored, as ">cp<" and ">/cp<", at the mirrored places.
std::string ShapeRightToLeft(std::string_view text);

}  // namespace engine
