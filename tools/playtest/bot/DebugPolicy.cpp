#include "core/app/Globals.h"
#include "platform/Input.h"
#include "table/tester/LevelTesterInfo.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/TableSight.h"
#include "tools/playtest/bot/Policies.h"

namespace playtest::bot {

bool PutAwayDebugTools(Driver& driver) {
    // Only the table hears the key; elsewhere the bot plays on, back to the table.
    if (Globals::gLevelTesterInfo.m_active && ActiveTable()) {
        driver.PressKey(platform::Key::Escape);
        return true;
    }
    if (!Globals::gCanShowDebugButtons) return false;
    // One key shows and hides the panel of whichever board has the screen.
    for (const char* panel : {"debug_panel", "map_debug_panel"}) {
        if (FindVisible(panel)) {
            driver.PressKey(platform::Key::F12);
            return true;
        }
    }
    return false;
}

}  // namespace playtest::bot
