/*
 * Takes one step in the cat's room per call: waits while the room ignores input, else taps an
 * affordable point, else goes for the play button. It returns false only when the room is not the
 * active board or a loading scene is up.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "story/cat/TamagochiActionPoint.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/cat/TamagochiItem.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/bot/Policies.h"

namespace playtest::bot {
namespace {

constexpr double kPurchaseSeconds = 1.5;

/// The cheapest item that the cat stars pay for, if the room shows one.
const TamagochiActionPoint* AffordablePoint(const TamagochiCatBoard& room) {
    const TamagochiActionPoint* cheapest = nullptr;
    for (const TamagochiActionPoint* point : room.m_actionPoints) {
        if (!point || !point->m_item || !IsVisible(point->m_item->GetObject())) continue;
        const int cost = point->m_item->m_cost;
        // A cost equal to the stars will do, and the first of equals wins: with 50 stars and costs
        // 60, 40, 40, the second point is taken.
        if (cost <= Profile().m_catStars && (!cheapest || cost < cheapest->m_item->m_cost)) cheapest = point;
    }
    return cheapest;
}

}  // namespace

bool CareForCat(Driver& driver) {
    TamagochiCatBoard* room = App().m_tamagochiCatBoard;
    if (!room || App().GetActiveBoard() != room || !App().LoadingScene().empty()) return false;
    if (room->IsInputIgnored()) return true;

    if (const TamagochiActionPoint* point = AffordablePoint(*room)) {
        driver.Tap(point->GetObject());
        driver.Wait(kPurchaseSeconds);
        return true;
    }
    // Starting a level needs a heart, so the wait comes before the button is looked at.
    WaitForHeart(driver);
    if (room->m_buttonPlay && IsTappable(*room->m_buttonPlay)) {
        driver.Tap(*room->m_buttonPlay);
        driver.Wait(1);
    }
    return true;
}

}  // namespace playtest::bot
