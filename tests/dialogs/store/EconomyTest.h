#pragma once

#include "core/dialog/Dialog.h"
#include "engine/text/Label.h"
#include "tests/play/GameTest.h"

/// A player on the map, with no offer due, who opens the economy's dialogs by taps.
class EconomyTest : public GameTest {
protected:
    /// `level` 15 or more brings the wheel's icon, and with it the free spin's dialog.
    void StartAt(int level, const std::string& attributes = {}, std::map<std::string, std::string> flags = {}) {
        flags.emplace("linear_level_stars_mode", std::to_string(level));
        Start({.attributes = R"(time_from_offer="0" free_spin_time_left="9000" )" + attributes, .flags = flags});
        m_driver.Wait(1.5);
    }

    Dialog* WaitForDialog(DialogTypes type) {
        const bool shown =
            m_driver.WaitUntil([type] { return App().GetDialog(type) && !App().GetDialog(type)->m_onShow; });
        m_driver.Wait(0.3);
        return shown ? App().GetDialog(type) : nullptr;
    }

    /// Taps a button of an open dialog, and lets the press be handled.
    void Press(const Dialog& dialog, std::string_view button, double thenWait = 0.5) {
        const engine::Object* object = dialog.GetObject().FindBelow(button);
        if (!object) throw playtest::Failure(std::string(button) + " is not in the dialog");
        m_driver.Tap(*object);
        m_driver.Wait(thenWait);
    }

    static std::string TextOf(const Dialog& dialog, std::string_view path) {
        const engine::Object* object = dialog.GetObject().FindBelow(path);
        return object && object->Get<engine::Label>() ? object->Get<engine::Label>()->Text() : "";
    }

    static bool Shows(const Dialog& dialog, std::string_view path) {
        const engine::Object* object = dialog.GetObject().FindBelow(path);
        return object && object->IsActiveInScene();
    }

    bool AllClosed() {
        return m_driver.WaitUntil([] { return App().m_dialogs.empty(); }, 5);
    }
};
