/*
 * Writes a level into one resource slot of the driver's device, points the game's two level
 * globals at that slot, brings up the table and plays it by taps. The other start helpers end in
 * StartShippedLevel, which waits for the table, so a test can tap as soon as they return.
 * SetNextLevel stops earlier and leaves the switch to the table to its caller. Positions and cards
 * are read straight from the live board, while taps go through the driver, so a test must let time
 * pass before it looks at the result of a move.
 */
#include "tests/table/TableTest.h"

#include <fstream>
#include <sstream>

#include "table/deck/DeckCard.h"
#include "table/level/LevelChoice.h"
#include "table/level/LevelFile.h"
#include "tests/support/Paths.h"

namespace {

/// A level to which no tutorial and no fixed deck card belongs.
constexpr int kTestInvestigation = 1;
constexpr int kTestLevel = 50;

void PlaceLevel(playtest::Driver& driver, std::string_view xml) {
    driver.Device().SetResource(GetLevelPath(kTestInvestigation, kTestLevel) + ".xml", std::string(xml));
}

}  // namespace

TableTest::TableTest(platform::Size window) : GameTest(window) {
    // The game only sees the files that were there when it started; until a test places its own, the slot holds
    // the shipped level, so that a run through every level finds it as players do.
    std::ifstream shipped(SourceFolder() / "resources" / (GetLevelPath(kTestInvestigation, kTestLevel) + ".xml"));
    std::ostringstream xml;
    xml << shipped.rdbuf();
    PlaceLevel(m_driver, xml.str());
}

std::string TableTest::LevelXml(std::initializer_list<Slot> slots, int deckCardsCount) {
    std::string objects;
    for (const Slot& slot : slots) {
        // In the XML the middle of the table is 720 540 and y grows downward, so a slot at x -300,
        // y 120 is written as "420 420".
        objects += fmt::format(R"(<Object image="{}" center_pos="{} {}" angle="{}"/>)", slot.image, 720 + slot.x,
                               540 - slot.y, slot.angle);
    }
    return fmt::format(R"(<Level deck_cards_count="{}">{}</Level>)", deckCardsCount, objects);
}

void TableTest::StartLevel(std::initializer_list<Slot> slots, int deckCardsCount) {
    StartLevelXml(LevelXml(slots, deckCardsCount));
}

void TableTest::SetNextLevel(std::string_view xml) {
    PlaceLevel(m_driver, xml);
    if (!Globals::gGameApp) Start();
    Globals::gLoadInvestigationByFileOpenDilog = kTestInvestigation;
    Globals::gLoadLevelByFileOpenDilog = kTestLevel;
}

void TableTest::StartLevelXml(std::string_view xml) {
    PlaceLevel(m_driver, xml);
    StartShippedLevel(kTestInvestigation, kTestLevel);
}

void TableTest::StartFixture(std::string_view name) {
    const std::ifstream file(SourceFolder() / fmt::format("tests/fixtures/levels/{}.xml", name));
    // Fails here with the fixture's name; otherwise an unopened file would go on as an empty
    // level.
    if (!file) throw playtest::Failure(fmt::format("no fixture level {}", name));
    std::ostringstream xml;
    xml << file.rdbuf();
    StartLevelXml(xml.str());
}

void TableTest::StartShippedLevel(int investigationId, int levelId) {
    if (!Globals::gGameApp) Start();
    Globals::gLoadInvestigationByFileOpenDilog = investigationId;
    Globals::gLoadLevelByFileOpenDilog = levelId;
    // A table that is already up is activated again in place, which lets one test start several
    // levels in a row.
    if (Table().m_activeBoard) {
        Table().SetBoardActive(0, false);
    } else {
        App().SwitchActiveBoardToGameBoard(0);
    }
    WaitForTable();
}

void TableTest::WaitForTable() {
    const bool ready = m_driver.WaitUntil([] {
        return Table().m_activeBoard && Table().m_cardsUnfoldfinished && TableDeck().m_deckUnfoldFinished &&
               !Table().IsInputIgnored();
    });
    if (!ready) throw playtest::Failure("the table did not come to take input");
    Settle(1);
}

Card* TableTest::FindCard(std::string_view card) {
    // Equal cards are told apart by table order alone. A run of identical sevens is therefore
    // taken from the front, each search giving the first one still there.
    for (Card* candidate : Table().m_cards) {
        if (candidate->NameAndSuit() == card || candidate->m_name == card) return candidate;
    }
    return nullptr;
}

CardLocker* TableTest::FindLocker(std::string_view kind) {
    const std::vector<CardLocker*> lockers = Table().GetCardLockersByName(kind);
    return lockers.empty() ? nullptr : lockers.front();
}

std::string TableTest::OpenCard() {
    return TableDeck().UpperCardNameAndSuit();
}

void TableTest::SetOpenCard(std::string_view nameAndSuit) {
    TableDeck().ChangeUpperCardNameSuitAndImage(nameAndSuit);
}

void TableTest::TapCard(std::string_view card) {
    const Card* found = FindCard(card);
    if (!found) throw playtest::Failure(fmt::format("no {} on the table", card));
    TapCard(*found);
}

void TableTest::TapCard(const Card& card) {
    m_driver.Tap(card.GetObject().WorldPosition());
}

void TableTest::TapDeck() {
    // back() needs a pile that is not empty.
    if (TableDeck().m_deckCards.empty()) throw playtest::Failure("the pile is empty");
    m_driver.Tap(TableDeck().m_deckCards.back()->GetObject().WorldPosition());
}

void TableTest::RunOutOfMoves() {
    // Ends only because each settled tap takes a card off the pile. The open card is set after the
    // last turn, since a turn would replace it.
    while (!TableDeck().m_deckCards.empty()) {
        TapDeck();
        Settle(1);
    }
    SetOpenCard("2_hearts");
    Settle();
    m_driver.Tap("button_end_turn");
}

void TableTest::Settle(float seconds) {
    m_driver.Wait(seconds);
}
