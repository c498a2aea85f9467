#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

/// What a player looking at the screen could make out.
namespace playtest {

/// Active, and neither faded nor shrunk away.
bool IsShown(const engine::Object& object);
/// Shown, and on the screen. It may still lie behind something.
bool IsVisible(const engine::Object& object);
/// A tap on its centre would reach it, or something inside it.
bool IsTappable(const engine::Object& object);
std::vector<engine::Object*> VisibleObjects();
/// Of several visible objects whose path ends that way, one that can be tapped is preferred.
engine::Object* FindVisible(std::string_view pathEnding);

}  // namespace playtest
