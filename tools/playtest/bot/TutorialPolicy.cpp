#include "core/app/GameApp.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/Policies.h"
#include "tools/playtest/bot/TablePlan.h"

namespace playtest::bot {
namespace {

/// A phrase takes no tap before it has been read for a second.
constexpr double kReadSeconds = 1.1;
constexpr double kStepSeconds = 0.5;

/// Where a tutorial lets the table play on freely, the bot plays as it would without one.
void PlayFreely(Driver& driver, GameBoard& table) {
    if (const Card* card = ChooseCard(table)) {
        driver.Tap(card->GetObject().WorldPosition());
    } else if (!table.m_deck->m_deckCards.empty()) {
        driver.Tap(DeckPoint(table));
    }
    driver.Wait(kStepSeconds);
}

}  // namespace

bool FollowTutorial(Driver& driver) {
    const engine::Ref<TutorialDialog> tutorial =
        dynamic_cast<TutorialDialog*>(App().GetDialog(DialogTypes::TUTORIAL_DIALOG));
    if (!tutorial || tutorial->m_onClose) return false;
    if (tutorial->m_onShow || tutorial->IsInputIgnored()) return true;

    if (tutorial->IsWaitingForAnyTap()) {
        driver.Wait(kReadSeconds);
        if (tutorial && tutorial->IsWaitingForAnyTap()) TapBesideEverything(driver);
    } else if (const engine::Object* target = tutorial->WayOn()) {
        // The hand may still be on its way, and the target coming in.
        driver.Wait(kStepSeconds);
        if (tutorial && tutorial->WayOn() == target) driver.Tap(target->WorldPosition());
    } else if (GameBoard* table = ActiveTable()) {
        PlayFreely(driver, *table);
    } else {
        return false;
    }
    driver.Wait(kStepSeconds);
    return true;
}

}  // namespace playtest::bot
