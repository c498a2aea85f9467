#pragma once

#include "tools/bake/Job.h"

// What the game takes from installed packages, with the licences, so that it needs only its own resource folder.
namespace bake {

void BakeFonts(Job& job);
void BakeFlags(Job& job);

}  // namespace bake
