/*
 * Helpers that find, measure, place and sort scene objects. Those that take a pointer to a single
 * object check it with myassert first and fall back to null, zero or an empty result. Draw order
 * is set through canvases: SetSorting gives an object its own, and SetMeshSortigGroup hands out
 * consecutive orders through it.
 */
#include "core/util/SceneUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

using engine::Object;

namespace CommonFunctions {

Object* GetGameObjFromTransform(Object* root, std::initializer_list<std::string_view> childNames) {
    if (!myassert(root, "no object to search")) return nullptr;
    Object* reached = root;
    for (const std::string_view name : childNames) {
        Object* child = reached->Find(name);
        if (!child) {
            // Names the object that was reached, so the report shows at which level the walk broke
            // off. With no names at all, the root itself is returned.
            myassert(false, fmt::format("{} has no child \"{}\"", reached->Path(), name));
            return nullptr;
        }
        reached = child;
    }
    return reached;
}

std::pair<Object*, Object*> GetNearestObjectsFromLists(const std::vector<Object*>& list1,
                                                       const std::vector<Object*>& list2) {
    // Stays a pair of nulls when either list is empty. The lists' entries are used unchecked and
    // must not be null.
    std::pair<Object*, Object*> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (Object* first : list1) {
        for (Object* second : list2) {
            const float distance = glm::distance(first->WorldPosition(), second->WorldPosition());
            if (distance >= shortest) continue;
            shortest = distance;
            nearest = {first, second};
        }
    }
    return nearest;
}

float GetAnimLength(const engine::Animator* animator, std::string_view clipName) {
    // A missing animator and an unknown clip end the same way: one report and a length of 0.
    const std::optional<float> length = animator ? animator->ClipLength(clipName) : std::nullopt;
    if (!length) myassert(false, fmt::format("no clip \"{}\"", clipName));
    return length.value_or(0);
}

void SetSize(Object* obj, float width, float height) {
    if (myassert(obj, "no object to size")) obj->SetSizeDelta({width, height});
}

void SetAnchoredPosX(Object* obj, float x) {
    // The anchored position is written as a pair, so the other coordinate is read back and passed
    // on unchanged.
    if (myassert(obj, "no object to place")) obj->SetAnchoredPosition({x, obj->AnchoredPosition().y});
}

void SetAnchoredPosY(Object* obj, float y) {
    if (myassert(obj, "no object to place")) obj->SetAnchoredPosition({obj->AnchoredPosition().x, y});
}

void SetLocalPosX(Object* obj, float x) {
    if (myassert(obj, "no object to place")) obj->SetLocalX(x);
}

void SetLocalPosY(Object* obj, float y) {
    if (myassert(obj, "no object to place")) obj->SetLocalY(y);
}

engine::Rect GetWorldRect(const Object* obj) {
    return myassert(obj, "no object to measure") ? obj->WorldRect() : engine::Rect{};
}

void SetSorting(Object& obj, std::string_view layer, int order) {
    // An object without a canvas gets one here, so sorting may add a component to it.
    auto& canvas = obj.GetOrAdd<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(layer);
    canvas.SetSortingOrder(order);
}

void SetMeshSortigGroup(Object* obj, std::string_view layer, int startIdx) {
    if (!myassert(obj, "no figure to sort")) return;
    std::vector<Object*> parts = obj->Children();
    // Works on a local list, so the children keep their places in the scene. The greatest depth
    // comes first, and equal depths keep their child order. With a start of 10, depths 1, 3 and 2
    // get the orders 12, 10 and 11.
    std::ranges::stable_sort(parts, std::greater(), &Object::Depth);
    int order = startIdx;
    for (Object* part : parts) SetSorting(*part, layer, order++);
}

void ApplayOverrideSortingToCanvases(Object* root, bool enabled) {
    if (!myassert(root, "no object to sort")) return;
    // Switches canvases that are already there and adds none; their layer and order are not
    // touched.
    for (auto* canvas : root->GetAllBelow<engine::Canvas>()) canvas->SetOverrideSorting(enabled);
}

void DisableAllImagesRaycastTarget(Object* root) {
    if (!myassert(root, "no object to shut off from taps")) return;
    for (auto* image : root->GetAllBelow<engine::Image>()) image->SetTakesTaps(false);
}

}  // namespace CommonFunctions
