// Which tap each tutorial's phrase allows, what it watches for meanwhile, and how it ends.

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "dialogs/level/LevelStartDialog.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "dialogs/tutorial/TutorialHand.h"
#include "dialogs/tutorial/TutorialMarkers.h"
#include "engine/base/Time.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"

using engine::Vec2;

namespace {

/// After the last take that leaves no move, the player sees the table settle before the deck is explained.
constexpr float kNoMoveAdvanceDelay = 1.1f;
// Goes into m_ignoreInputTimeLeft once the free joker has been requested.
constexpr float kJokerInputPause = 1.5f;
// Runs from the closing of the tutorial to the free undo itself.
constexpr float kFreeUndoDelay = 0.4f;
constexpr float kFreeCardsDelay = 0.6f;

// Null and an object that is inactive in the scene both count as absent.
bool IsThere(const engine::Object* object) {
    return object && object->IsActiveInScene();
}

}  // namespace

// Tells whether the current phrase waits for something that can no longer be pressed. A closing
// tutorial, or one past its last phrase, never counts as stuck. The special cases come first,
// because the general test on m_wayOn would misjudge them.
bool TutorialDialog::IsWayOnGone() const {
    if (m_onClose || m_activePhraseId >= static_cast<int>(m_pharses.size())) return false;
    if (!m_needsTarget) {
        // A card table script, skippable or free, ends with the level.
        if (m_specialMarker.empty() || IsBoosterScript(m_specialMarker) || IsMapScript(m_specialMarker)) return false;
        const GameBoard* table = App().m_gameBoard;
        return !table || !table->m_activeBoard || table->m_gameplayFinsihed;
    }
    if (m_specialMarker == "map_first_ap" && m_activePhraseId == 1) {
        // The hand moves over to the dialog as it comes in.
        return !App().GetDialog(DialogTypes::LEVEL_START_DIALOG);
    }
    if (IsBoosterScript(m_specialMarker) && !LevelStart()) return true;
    // One target is enough, so both must be missing. Scripts that set no second card leave
    // m_tutorialCard2 null, and m_wayOn alone decides.
    if (!IsThere(m_wayOn) && !IsThere(m_tutorialCard2)) return true;
    // These scripts run without a card table, so the tests on the table below must not be applied
    // to them.
    if (IsMapScript(m_specialMarker) || IsBoosterScript(m_specialMarker)) return false;

    const GameBoard* table = App().m_gameBoard;
    if (!table || !table->m_activeBoard || table->m_gameplayFinsihed) return true;
    if (m_specialMarker == "add_5_cards") {
        // Only an empty pile with no move left makes the free cards the way on.
        return !table->m_deck->m_deckCards.empty() || table->m_cards.empty();
    }
    return false;
}

// Passes on only the press that the current phrase asks for and drops all others. Some branches
// also move the script on; others leave that to the event that the press causes.
void TutorialDialog::MakeAllowedClick(Vec2 point) {
    const std::string_view marker = m_specialMarker;
    const int phrase = m_activePhraseId;
    GameBoard* table = Table();
    MapBoard* map = App().m_mapBoard;

    if (IsBoosterScript(marker)) return;  // The level-start dialog takes these presses itself.
    if (marker == "map_first_ap") {
        // Only phrase 0 is handled here. The second press, on the dialog's play button, arrives
        // through LevelStartDialogWasClickOnPlayButton.
        if (phrase == 0 && map && map->IsClickMousePosOnPlayButton(point)) {
            map->MakeClickPlayButtonAction();
            EnableNextPhrase(true, false);
        }
        return;
    }
    if (marker == "map_first_ap_stars_mode") {
        if (map && map->CheckClickOnActionPoint()) {
            // The script has a single phrase, so moving on is followed at once by closing.
            EnableNextPhrase(true, false);
            Close(0);
        }
        return;
    }
    if (!table) return;

    if (marker == "first_level") {
        if (phrase == 2) {
            // The phrase does not advance here: WasClickOnRightCard does that.
            if (m_tutorialCard1 && table->IsClickMousePosOnCard(point, m_tutorialCard1)) ForwardClickToCard(point);
        } else if (phrase == 3 || phrase == 5) {
            // Only a press that takes a card off the table counts as a step: 20 cards before and
            // 19 after counts, 20 and 20 does not. The deck is tried only if no card took the
            // press, and only in phrase 5.
            const std::size_t before = table->m_cards.size();
            if (table->CheckClickOnCard(point, false)) {
                if (table->m_cards.size() != before) AnalyticsRealization::NextTutorialStep();
            } else if (phrase == 5 && table->CheckClickOnDeck(point) && table->m_deck->IsCanOpenCardNow()) {
                // Should a line run dry, the deck has to stay open to the player.
                table->WasClickOnDeckFromTutorial();
            }
        } else if (phrase == 4 && table->CheckClickOnDeck(point)) {
            SetDark(false);
            table->WasClickOnDeckFromTutorial();
            EnableNextPhrase(true, false);
            HideAndDestroyTutorialHands();
        }
    } else if (marker == "tutor_chain") {
        if (m_tutorialCard1 && table->IsClickMousePosOnCard(point, m_tutorialCard1)) {
            ForwardClickToCard(point);
            Finish();
        }
    } else if (marker == "tutor_key" || marker == "tutor_stungun_battery") {
        const bool onFirst = m_tutorialCard1 && table->IsClickMousePosOnCard(point, m_tutorialCard1);
        // Pressing either card is enough, and the tutorial finishes with that one press.
        if (onFirst || (m_tutorialCard2 && table->IsClickMousePosOnCard(point, m_tutorialCard2))) {
            ForwardClickToCard(point);
            Finish();
        }
    } else if (marker == "miss_turn") {
        if (table->IsClickMousePosOnUndoButton(point)) {
            EnableNextPhrase(true, false);
            Close(0);
            // The delayed call captures the table and not this dialog, which is already closing
            // when it runs.
            engine::After(table->m_level, kFreeUndoDelay, [table] { table->MakeUndoAction(true); });
        }
    } else if (marker == "add_5_cards") {
        if (table->IsClickMousePosOnAdd5CardsButton(point)) {
            EnableNextPhrase(true, false);
            HideAndDestroyTutorialHands();
            Close(0);
            engine::After(table->m_level, kFreeCardsDelay, [table] { table->MakeBuy5CardsAction(true); });
        }
    } else if (marker == "joker_tutor") {
        if (phrase == 0 && table->IsClickMousePosOnJokerButton(point)) {
            HideAndDestroyTutorialHands();
            table->MakeAddJokerAction(true);
            m_ignoreInputTimeLeft = kJokerInputPause;
        }
    } else {
        // Reached by scripts whose phrases pass with a tap anywhere, which should not send a press
        // here.
        myassert(false, "this tutorial takes no press on that phrase");
    }
}

// Moves first_level on after a card was played: phrase 2 leads to free play, phrase 3 drops any
// hand left, and phrase 5 finishes once the table is empty.
void TutorialDialog::WasClickOnRightCard() {
    if (m_onClose || m_specialMarker != "first_level") return;
    GameBoard* table = Table();
    if (!table) return;
    if (m_activePhraseId == 2) {
        EnableNextPhrase(true, false);
    } else if (m_activePhraseId == 3) {
        HideAndDestroyTutorialHands();
    } else if (m_activePhraseId == 5 && table->m_cards.empty()) {
        Finish();
    }
}

void TutorialDialog::LevelStartDialogWasClickOnBoosterButton() {
    // The test for phrase 0 keeps a second press on a booster button from skipping the play
    // phrase.
    if (m_onClose || !IsBoosterScript(m_specialMarker) || m_activePhraseId != 0) return;
    HideAndDestroyTutorialHands();
    EnableNextPhrase(true, false);
}

// Does not look at the phrase: pressing play starts the level, so a map_first_ap or booster script
// closes wherever it stands.
void TutorialDialog::LevelStartDialogWasClickOnPlayButton() {
    if (m_onClose) return;
    if (m_specialMarker == "map_first_ap") {
        HideAndDestroyTutorialHands();
        AnalyticsRealization::NextTutorialStep();
        Close(0);
    } else if (IsBoosterScript(m_specialMarker)) {
        HideAndDestroyTutorialHands();
        Close(0);
    }
}

// Ends the free play of first_level. In phrase 3 a table without a move is enough; in phrase 5 the
// pile must be empty too, since turning a card could still bring a move.
void TutorialDialog::UpdateScript() {
    GameBoard* table = Table();
    const bool freePlay = m_activePhraseId == 3 || m_activePhraseId == 5;
    if (m_specialMarker != "first_level" || !freePlay || !table) return;
    // Once the trail has gone cold for a moment, whichever way that came about, the deck is next.
    const bool deadEnd =
        !table->IsBoardHaveRightTurnRightNow() && (m_activePhraseId == 3 || table->m_deck->m_deckCards.empty());
    // The time must be unbroken. With frames of 0.5 s it reads 0.5, 1.0, 1.5 and passes 1.1 on the
    // third, but a move that turns up in between sets it back to 0.
    m_timeWithoutMove = deadEnd ? m_timeWithoutMove + engine::Time().Delta() : 0;
    if (m_timeWithoutMove < kNoMoveAdvanceDelay) return;
    m_timeWithoutMove = 0;
    // A player who turned the whole pile over needs the table's own buttons, to end the level or buy more cards.
    if (m_activePhraseId == 5) return Finish();
    // Only phrase 3 gets this far, so the next one is phrase 4, which explains the deck.
    EnableNextPhrase(true, false);
}

// Phrase 2 of first_level blinks nothing, as the hand marks its card. From phrase 3 on the
// possible moves are shown instead.
void TutorialDialog::BlinkCheck() {
    GameBoard* table = Table();
    if (!table) return;
    if (m_specialMarker == "first_level") {
        if (m_activePhraseId == 0) table->TutorialBlinkAllCardsOnBoard();
        if (m_activePhraseId == 1) table->TutorialBlinkUpperCard();
        if (m_activePhraseId >= 3) table->ShowPossibleMoves();
    } else if (m_specialMarker == "combo_meter") {
        table->TutorialBlinkCombometer();
    } else if (m_specialMarker == "joker_tutor" && m_activePhraseId == 1) {
        table->TutorialBlinkUpperCard();
    }
}

bool TutorialDialog::IsWaitingForAnyTap() const {
    const int count = static_cast<int>(m_pharses.size());
    // The bound is tested before the index is used, as m_activePhraseId can reach the number of
    // phrases.
    return !m_onClose && m_activePhraseId < count && m_pharses[m_activePhraseId].m_skipByClick;
}

engine::Object* TutorialDialog::WayOn() const {
    if (m_onClose) return nullptr;
    // The hand's target goes before m_wayOn. The latter serves phrases without a hand, such as
    // tutor_key.
    if (m_tutorialHand && m_tutorialHand->m_targetObj) return m_tutorialHand->m_targetObj;
    return m_wayOn;
}
