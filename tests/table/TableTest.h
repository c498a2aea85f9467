#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/lockers/CardLocker.h"
#include "tests/play/GameTest.h"

/// The whole game with a level on the card table, played by real taps.
class TableTest : public GameTest {
protected:
    /// A slot of a test's level. The position counts from the middle of the table, y upward; later slots lie on top.
    struct Slot {
        std::string_view image;
        int x = 0;
        int y = 0;
        int angle = 0;
    };

    explicit TableTest(platform::Size window = {1920, 1080});

    static std::string LevelXml(std::initializer_list<Slot> slots, int deckCardsCount = 10);

    /// These run until the table takes input. They start the game too, unless the test did with a save of its own.
    void StartLevel(std::initializer_list<Slot> slots, int deckCardsCount = 10);
    void StartLevelXml(std::string_view xml);
    /// tests/fixtures/levels/NAME.xml
    void StartFixture(std::string_view name);
    /// One of the game's own levels.
    void StartShippedLevel(int investigationId, int levelId);
    void WaitForTable();
    /// Makes it the level that Play starts next.
    void SetNextLevel(std::string_view xml);

    static GameBoard& Table() { return *App().m_gameBoard; }
    static Deck& TableDeck() { return *Table().m_deck; }
    /// The first table card called "7_clubs", or just "7". None when there is no such card.
    static Card* FindCard(std::string_view card);
    /// The first locker of that kind that is not leaving.
    static CardLocker* FindLocker(std::string_view kind);
    /// As one string.
    static std::string OpenCard();
    static void SetOpenCard(std::string_view nameAndSuit);

    /// A tap takes a few frames and waits for nothing.
    void TapCard(std::string_view card);
    void TapCard(const Card& card);
    void TapDeck();
    /// Long enough for whatever a move has set off to play out.
    void Settle(float seconds = 3);
    /// Turns the whole pile, leaves an open card that fits nothing, and ends the turn.
    void RunOutOfMoves();
};
