/*
 * Leaves the map through its play button, after making sure of a heart.
 */
#include "core/app/GameApp.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/StorySight.h"
#include "tools/playtest/bot/Policies.h"

namespace playtest::bot {

void WaitForHeart(Driver& driver) {
    // With a heart in hand no time passes.
    if (!Profile().IsHaveHearts(false)) driver.Away(Globals::gHeartChargeTime);
}

bool LeaveMap(Driver& driver) {
    if (!ActiveMap()) return false;

    WaitForHeart(driver);
    // Looked up after the wait, so the check sees the map as it then stands.
    if (const engine::Object* play = FindVisible("button_play"); play && IsTappable(*play)) {
        driver.Tap(*play);
        driver.Wait(1);
    }
    return true;
}

}  // namespace playtest::bot
