#pragma once

#include <vector>

#include "engine/base/Math.h"

class ActionPoint;
class MapBoard;

/// What a player can make out on the story screen.
namespace playtest {

/// Null while another board has the screen, or a scene is loading.
MapBoard* ActiveMap();
/// A title card or a conversation is on.
bool IsTelling(const MapBoard& map);
/// The points and questions that stars can be spent on now.
std::vector<ActionPoint*> OpenPoints(const MapBoard& map);
/// Where to tap it, in the world.
engine::Vec2 CenterOf(const ActionPoint& point);
/// The scene of the map, whether or not the map has the screen, is the one after the last that is written.
bool IsAtComingSoonScene();
/// The map stands at the coming-soon scene, with nothing left to answer.
bool IsStoryOver();

}  // namespace playtest
