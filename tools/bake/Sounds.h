#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// Makes sounds/NAME.wav of each `<sound>` in a recipe file (see docs/formats.md).
void BakeSounds(Job& job);

}  // namespace bake
