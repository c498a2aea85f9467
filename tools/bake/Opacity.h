#pragma once

#include "engine/data/DataNode.h"

namespace bake {

/// Turns `opacity` into `fill-opacity` or `stroke-opacity` on shapes that have just one of the two, where it means the
/// same. For each `opacity` the renderer draws through a layer as large as the picture, and a background has hundreds.
/// Only attributes are looked at, so this is not for drawings that a style sheet applies to.
void FoldOpacity(engine::DataNode& drawing);

}  // namespace bake
