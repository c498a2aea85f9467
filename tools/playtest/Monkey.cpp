/*
 * Acts on the game at random until a span of game time has passed. The loop draws a whim, runs it
 * and waits a short pause, and the choices, points and pauses come from one stream made from the
 * seed. So the order of draws matters: one more or one less shifts everything after it. The
 * weights of the whims differ between a level that takes input and any other moment.
 */
#include "tools/playtest/Monkey.h"

#include <array>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/TablePlan.h"

namespace playtest {
namespace {

using Dice = engine::RandomStream;

constexpr float kLongestPause = 0.45f;
constexpr float kLongestDrag = 0.4f;
constexpr float kLongestAbsence = 1200;

engine::Vec2 AnyPoint(Dice& dice) {
    const engine::Vec2 reach = engine::ScreenSize() / 2.0f;
    return {dice.Float(-reach.x, reach.x), dice.Float(-reach.y, reach.y)};
}

void TapAnywhere(Driver& driver, Dice& dice) {
    driver.Tap(AnyPoint(dice));
}

void DragAnywhere(Driver& driver, Dice& dice) {
    // Two locals fix which point is drawn first. As call arguments they could be drawn in either
    // order, and one seed could then give different drags under different compilers.
    const engine::Vec2 from = AnyPoint(dice);
    const engine::Vec2 to = AnyPoint(dice);
    driver.Drag(from, to, dice.Float(0, kLongestDrag));
}

void GoAway(Driver& driver, Dice& dice) {
    driver.Away(dice.Float(0, kLongestAbsence));
}

void TapAnyButton(Driver& driver, Dice& dice) {
    std::vector<engine::Object*> buttons = VisibleObjects();
    std::erase_if(buttons,
                  [](auto* object) { return !object->template Get<engine::Button>() || !IsTappable(*object); });
    if (buttons.empty()) return TapAnywhere(driver, dice);
    driver.Tap(*dice.Pick(buttons));
}

void TapAnyCard(Driver& driver, Dice& dice) {
    if (const Card* card = dice.Pick(ActiveTable()->m_cards)) driver.Tap(card->GetObject().WorldPosition());
}

void TapDeck(Driver& driver, Dice&) {
    driver.Tap(DeckPoint(*ActiveTable()));
}

void MakeGoodMove(Driver& driver, Dice& dice) {
    const Card* card = ChooseCard(*ActiveTable());
    if (!card) return TapDeck(driver, dice);
    driver.Tap(card->GetObject().WorldPosition());
}

void Undo(Driver& driver, Dice&) {
    driver.Tap(*ActiveTable()->m_buttonUndo);
}

struct Whim {
    void (*act)(Driver& driver, Dice& dice);
    int weightInLevel;
    int weightElsewhere;
};

// Each column sums to 100. The whims that use the active table without a check have 0 in the
// second column, so they are not drawn while there is none.
constexpr std::array kWhims = {
    Whim{MakeGoodMove, 42, 0}, Whim{Undo, 22, 0},        Whim{TapAnyCard, 14, 0},   Whim{TapDeck, 7, 0},
    Whim{TapAnyButton, 6, 70}, Whim{TapAnywhere, 5, 18}, Whim{DragAnywhere, 2, 10}, Whim{GoAway, 2, 2},
};

const Whim& PickWhim(Dice& dice) {
    const GameBoard* table = ActiveTable();
    const bool inLevel = table && AcceptsInput(*table) && !table->m_cards.empty();
    int percent = dice.Int(0, 100);
    for (const Whim& whim : kWhims) {
        // In a level, a draw of 63 leaves 21 after MakeGoodMove and -1 after Undo, so Undo is
        // picked.
        percent -= inLevel ? whim.weightInLevel : whim.weightElsewhere;
        if (percent < 0) return whim;
    }
    return kWhims.back();
}

}  // namespace

void RunMonkey(Driver& driver, double seconds, std::uint64_t seed) {
    Dice dice(seed);
    // The time is checked between whims, so the last one runs to its end and may pass the limit.
    for (const double end = driver.Seconds() + seconds; driver.Seconds() < end;) {
        PickWhim(dice).act(driver, dice);
        driver.Wait(dice.Float(0, kLongestPause));
    }
}

}  // namespace playtest
