#pragma once

#include "tools/bake/Atlas.h"

// Picture sheets: SVG files that hold any number of pictures (see docs/formats.md).
namespace bake {

/// Draws the pictures of the job's sheet that have `match` in their name.
std::vector<Sprite> DrawSheet(Job& job, std::string_view match = {});

void BakeSheet(Job& job);

}  // namespace bake
