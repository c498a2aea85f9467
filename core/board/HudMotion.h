#pragma once

/// How the boards' HUD elements leave and come back: the offsets from their rest positions and the pace of the moves,
/// the same on the map, the cat's room and the card table, so that a switch between them feels like one interface.
namespace HudMotion {

inline constexpr float kAtRest = 0;
inline constexpr float kAboveScreen = 150;
/// The store lays its own counters over the top of the screen, so what stays clears them.
inline constexpr float kAboveStore = 200;

inline constexpr float kMoveTime = 0.3f;
inline constexpr float kStoreMoveTime = 0.5f;
/// The elements leave and return one after another, this far apart.
inline constexpr float kTurn = 0.1f;

}  // namespace HudMotion
