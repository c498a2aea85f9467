#pragma once

#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace CommonFunctions {

/// Flies a spinning copy of a HUD star, made in `layer`, to a point of the scene, where it shrinks away. Returns how
/// long the flight takes, which grows with the distance.
float FlyStarCopyToPoint(const engine::Object& original, engine::Object* layer, engine::Vec2 flyPos);

}  // namespace CommonFunctions
