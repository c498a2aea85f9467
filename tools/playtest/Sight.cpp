/*
 * Judges from the live scene what can be seen or tapped, with three tests that build on one
 * another: shown, then on the screen, then hit by a tap at the centre. The list of visible objects
 * and the search by path rest on them. Nothing is kept between calls.
 */
#include "tools/playtest/Sight.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

namespace playtest {
namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kSmallestScale = 0.05f;

float GroupAlpha(const engine::Object& object) {
    float alpha = 1;
    for (const engine::Object* level = &object; level; level = level->Parent()) {
        if (const auto* group = level->Get<engine::CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

// An inactive object cuts off its whole branch, but one that merely fails the test is still
// searched, as its children may reach onto the screen where it does not.
void CollectVisible(const std::vector<engine::Object*>& objects, std::vector<engine::Object*>& visible) {
    for (engine::Object* object : objects) {
        if (!object->IsActive()) continue;
        if (IsVisible(*object)) visible.push_back(object);
        CollectVisible(object->Children(), visible);
    }
}

}  // namespace

bool IsShown(const engine::Object& object) {
    // The determinant is the scale of the area, negative when mirrored, so its size is held
    // against a square: a uniform scale of 0.04 gives 0.0016, below 0.0025.
    return object.IsActiveInScene() &&
           std::abs(object.LocalToWorld().Determinant()) > kSmallestScale * kSmallestScale &&
           GroupAlpha(object) > kFaintestAlpha;
}

bool IsVisible(const engine::Object& object) {
    const engine::Rect screen{engine::ScreenSize() * -0.5f, engine::ScreenSize() * 0.5f};
    return object.WorldRect().Overlaps(screen) && IsShown(object);
}

bool IsTappable(const engine::Object& object) {
    if (!IsVisible(object)) return false;
    const engine::Object* hit = engine::Ui().HitTest(object.WorldRect().Center());
    return hit && hit->IsInside(object);
}

std::vector<engine::Object*> VisibleObjects() {
    std::vector<engine::Object*> visible;
    CollectVisible(engine::Scene().Roots(), visible);
    return visible;
}

engine::Object* FindVisible(std::string_view pathEnding) {
    const std::string ending = "/" + std::string(pathEnding);
    engine::Object* found = nullptr;
    for (engine::Object* object : VisibleObjects()) {
        // The slash in front lets "Ok" match "Panel/Ok" but not "BigOk". The name is checked
        // first, which spares building the path where it cannot match.
        if (!ending.ends_with(object->Name()) || !("/" + object->Path()).ends_with(ending)) continue;
        if (IsTappable(*object)) return object;
        if (!found) found = object;
    }
    return found;
}

}  // namespace playtest
