#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/app/PerRun.h"
#include "engine/render/Sprite.h"

namespace engine {
class Object;
}

namespace Globals {

/// The paths of the large pictures that were loaded since unused textures were last freed; four at most.
inline std::set<std::string, std::less<>>& gCachedTexuresFromBytes = PerRun<std::set<std::string, std::less<>>>();

}  // namespace Globals

/// Loading large pictures on demand, and draining the colour from what is shown.
namespace CommonFunctions {

/// The picture at that resource path. Cached pictures are counted, and a fifth frees those that are no longer shown,
/// so that leafing through many does not fill the memory.
engine::Sprite LoadSpriteFromBytes(std::string_view path, bool canBeAddedToCache);

/// On every image of the hierarchy; `amount` runs from 0, in colour, to 1.
void SetGrayScale(engine::Object* obj, float amount);
void RemoveGrayScale(engine::Object* obj);

}  // namespace CommonFunctions
