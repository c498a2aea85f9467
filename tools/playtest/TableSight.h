#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

class GameBoard;

/// What can be made out on the card table.
namespace playtest {

/// Null unless the table is the active board.
GameBoard* ActiveTable();
/// A level is under way, and a tap on a card would count.
bool AcceptsInput(const GameBoard& table);
/// Where to tap to turn the deck.
engine::Vec2 DeckPoint(const GameBoard& table);
/// Where the table's lists and what it shows disagree, one line for each. Only meaningful once all has come to rest.
std::vector<std::string> FindTableFaults(const GameBoard& table);

}  // namespace playtest
