// The debug panel of the card table, for level design. Only the debug build setting lets it be shown.

#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/util/Buttons.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/lockers/CardLocker.h"
#include "table/rules/CardRules.h"
#include "table/tester/DebugActions.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Object;

void GameBoard::InitDebugButtons() {
    BindButtons({m_debugCheatsButton, m_debugWinButton, m_debugTestLevelButton, m_debugLoadLevelButton});
    m_debugPanel->SetActive(false);
    m_debugInfo->SetActive(false);
    UpdateCheatsButtonText();
}

void GameBoard::SwitchDebugButtonsVisible() {
    // With the setting off, the keys do nothing at all.
    if (Globals::gCanShowDebugButtons) m_debugPanel->SetActive(!m_debugPanel->IsActive());
}

void GameBoard::UpdateCheatsButtonText() {
    CommonFunctions::SetButtonText(m_debugCheatsButton,
                                   fmt::format("Cheats {} now", Globals::gGameBoardCheatsEnabled ? "True" : "False"));
}

void GameBoard::DrawDebugInfo() {
    // This only hides the info, once the level tester is no longer active; it never shows it.
    if (!Globals::gLevelTesterInfo.m_active) m_debugInfo->SetActive(false);
}

void GameBoard::HideDebugObjects() {
    m_debugPanel->SetActive(false);
    m_debugInfo->SetActive(false);
}

void GameBoard::UpdateKeyboardInput() {
    if (Globals::gLevelTesterInfo.m_active && engine::Input().WasKeyPressed(engine::Key::Escape)) StopLevelTester();
    for (const engine::Key key : {engine::Key::F12, engine::Key::F9, engine::Key::Grave}) {
        // The return after the first pressed key means that two of these keys in one frame switch
        // the panel once instead of opening and closing it again.
        if (engine::Input().WasKeyPressed(key)) return SwitchDebugButtonsVisible();
    }
}

// The result tells the caller whether the press belonged to one of the debug buttons; false leaves
// it free to try other handlers.
bool GameBoard::HandleDebugPress(const Object* pressed) {
    if (pressed == m_debugCheatsButton) {
        Globals::gGameBoardCheatsEnabled = !Globals::gGameBoardCheatsEnabled;
        UpdateCheatsButtonText();
    } else if (pressed == m_debugLoadLevelButton) {
        CommonFunctions::LoadLevelWithFileOpenDialog();
    } else if (pressed == m_debugWinButton) {
        MakeDebugCheatWin();
    } else if (pressed == m_debugTestLevelButton) {
        StartCalcLevelDifficulty();
    } else {
        return false;
    }
    return true;
}

void GameBoard::MakeDebugCheatWin() {
    // Set before the table is emptied, because the win and lose checks act on an empty table and
    // would otherwise start a dialog of their own.
    m_gameplayFinsihed = true;
    for (Card* card : m_cards) card->GetObject().DestroyNow();
    for (CardLocker* locker : m_cardLockers) {
        if (locker) locker->GetObject().DestroyNow();
    }
    m_cards.clear();
    m_cardLockers.clear();
    // Going straight to the hand-over skips OpenWinDialog, so a cheated win sends no progression
    // event.
    HandOverToWinDialog();
}
