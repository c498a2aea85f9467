#pragma once

class Card;
class GameBoard;

namespace playtest {

/// The table card that is best tapped now; null when there is no move. What costs no turn comes first (rockets, keys,
/// batteries), then the start of the chain that takes and uncovers most.
const Card* ChooseCard(GameBoard& table);

}  // namespace playtest
