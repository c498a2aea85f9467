/*
 * Plays the map between levels: taps past whatever is being told, and spends stars on the cheapest
 * open point. A point that is out of reach or under a button is dragged nearer the centre, one
 * short drag per call, until a later call can tap it.
 */
#include <algorithm>
#include <optional>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "story/map/MapBoard.h"
#include "story/scene/ActionPoint.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"
#include "tools/playtest/StorySight.h"
#include "tools/playtest/bot/Policies.h"

using engine::Vec2;

namespace playtest::bot {
namespace {

constexpr double kReadingSeconds = 0.3;
constexpr double kDragSeconds = 0.6;
constexpr double kSettleSeconds = 1;
/// Shares of the screen's size, from its centre.
constexpr float kReach = 0.48f;
constexpr float kLongestDrag = 0.2f;
/// More than half of a tag or of an interview's row.
constexpr Vec2 kPointClearance{380, 130};

bool IsOnButton(Vec2 spot) {
    // The hit may be a label or picture inside a button, so its parents are searched too.
    for (const engine::Object* hit = engine::Ui().HitTest(spot); hit; hit = hit->Parent()) {
        if (hit->Get<engine::Button>()) return true;
    }
    return false;
}

bool IsWithin(Vec2 offset, Vec2 limit) {
    return std::abs(offset.x) < limit.x && std::abs(offset.y) < limit.y;
}

bool CanBeTapped(Vec2 spot) {
    // Spots count from the screen's centre: on a screen 2000 wide, x must lie between -960 and
    // 960.
    return IsWithin(spot, engine::ScreenSize() * kReach) && !IsOnButton(spot);
}

/// A drag begins with a press, which must not pay for a point.
std::optional<Vec2> FindGrip(const MapBoard& map) {
    const std::vector<ActionPoint*> points = OpenPoints(map);
    // Nine spots are tried, the centre first, then a quarter of the screen to either side.
    for (const float y : {0.0f, -0.25f, 0.25f}) {
        for (const float x : {0.0f, -0.25f, 0.25f}) {
            const Vec2 spot = engine::ScreenSize() * Vec2(x, y);
            const auto isNear = [spot](const ActionPoint* point) {
                return IsWithin(CenterOf(*point) - spot, kPointClearance);
            };
            if (CanBeTapped(spot) && std::ranges::none_of(points, isNear)) return spot;
        }
    }
    return std::nullopt;
}

void DragTowardCenter(Driver& driver, const MapBoard& map, Vec2 spot) {
    const Vec2 longest = engine::ScreenSize() * kLongestDrag;
    // Dragging against the spot's offset brings it inward. On a screen 2000 wide, a spot at x =
    // 1200 is clamped to 400, so the drag runs 400 to the left. Without a grip nothing is dragged.
    if (const auto grip = FindGrip(map)) driver.Drag(*grip, *grip - glm::clamp(spot, -longest, longest), kDragSeconds);
}

}  // namespace

bool Listen(Driver& driver) {
    const MapBoard* map = ActiveMap();
    if (!map || !IsTelling(*map)) return false;
    TapBesideEverything(driver);
    driver.Wait(kReadingSeconds);
    return true;
}

bool SpendStars(Driver& driver) {
    const MapBoard* map = ActiveMap();
    if (!map) return false;
    const std::vector<ActionPoint*> points = OpenPoints(*map);
    const auto cheapest = std::ranges::min_element(points, {}, &ActionPoint::m_needStepsToComplete);
    // With no open point, or too few stars for the cheapest, the turn goes to another policy.
    if (cheapest == points.end() || (*cheapest)->m_needStepsToComplete > Profile().m_stars) return false;
    if (map->IsInputIgnored() || !IsShown((*cheapest)->GetObject())) return true;

    if (const Vec2 spot = CenterOf(**cheapest); CanBeTapped(spot)) {
        driver.Tap(spot);
    } else {
        DragTowardCenter(driver, *map, spot);
    }
    driver.Wait(kSettleSeconds);
    return true;
}

}  // namespace playtest::bot
