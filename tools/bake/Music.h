#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// Makes an Ogg file of the first tune in an ABC file.
void BakeMusic(Job& job);

}  // namespace bake
