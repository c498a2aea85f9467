#pragma once

#include "engine/base/Math.h"

namespace engine {
class Object;
}

/// A festive heading, `height` above the middle of `parent` and bent around a point of the world. Its letters leap in
/// one after another.
engine::Object& ShowArcHeader(int textId, engine::Object& parent, float height, engine::Vec2 arcCenter);
