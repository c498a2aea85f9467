#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/BaseBoard.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
}

class AdditionalGameboardTask;
class Card;
class CardLocker;
class ComboBar;
class Deck;
class DeckCard;

/// The card table, on which one level after another is played.
class GameBoard : public BaseBoard {
public:
    GameBoard() : BaseBoard(BoardType::GAME_BOARD) {}

    void OnCreate() override;

    /// Owns the tweens and delayed calls of the level being played, so that none of them fires in the next.
    engine::Lifetime m_level;
    std::vector<engine::Ref<Card>> m_cards;
    std::vector<engine::Ref<CardLocker>> m_cardLockers;
    engine::Ref<Deck> m_deck;
    engine::Ref<engine::Object> m_cardsLayer;
    engine::Ref<engine::Object> m_hudLayer;

    // Building a level and its start (GameBoardSetup.cpp, GameBoardStart.cpp)

    // What covers what (GameBoardGeometry.cpp)

    // Moves and turns (GameBoardMoves.cpp, GameBoardTurns.cpp)

    // Wide boards (GameBoardScroll.cpp)

    // Undo and boosters (GameBoardUndo.cpp, GameBoardBoosters.cpp)

    // What lockers do to the table, and gifts (GameBoardLockerActions.cpp, GameBoardGifts.cpp)

    // The frame, the HUD and its buttons (GameBoardFrame.cpp, GameBoardHud.cpp, GameBoardButtons.cpp)

    // Winning and losing (GameBoardEnding.cpp)

private:
    // Building a level and its start

    // What covers what

    // Moves and turns

    // Wide boards

    // Undo and boosters

    // What lockers do to the table, and gifts

    // The frame, the HUD and its buttons

    // Winning and losing
};
