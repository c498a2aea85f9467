#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/Assert.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

/// Finding, placing and sorting scene objects. An object that is missing is reported, and nothing else happens.
namespace CommonFunctions {

/// On the object and its active children.
template <class T>
std::vector<T*> GetNeededComponent(const engine::Object* obj) {
    return myassert(obj, "no object to search") ? obj->GetAllBelow<T>(engine::Among::Active) : std::vector<T*>();
}

/// Walks down from `root`, one level for each name.
engine::Object* GetGameObjFromTransform(engine::Object* root, std::initializer_list<std::string_view> childNames);
/// One object of each list; the first of equally near pairs wins.
std::pair<engine::Object*, engine::Object*> GetNearestObjectsFromLists(const std::vector<engine::Object*>& list1,
                                                                       const std::vector<engine::Object*>& list2);
float GetAnimLength(const engine::Animator* animator, std::string_view clipName);

void SetSize(engine::Object* obj, float width, float height);
void SetAnchoredPosX(engine::Object* obj, float x);
void SetAnchoredPosY(engine::Object* obj, float y);
void SetLocalPosX(engine::Object* obj, float x);
void SetLocalPosY(engine::Object* obj, float y);
engine::Rect GetWorldRect(const engine::Object* obj);

/// Every other order stays free for what lies on a card.
constexpr int GetSortingOrderBySibling(int siblingIndex) {
    return siblingIndex * 2;
}

/// Draws the object and all below it at that place of the draw order.
void SetSorting(engine::Object& obj, std::string_view layer, int order);
/// Gives the direct children the orders from `startIdx` up in that layer, the deepest first.
void SetMeshSortigGroup(engine::Object* obj, std::string_view layer, int startIdx);
void ApplayOverrideSortingToCanvases(engine::Object* root, bool enabled);
void DisableAllImagesRaycastTarget(engine::Object* root);

}  // namespace CommonFunctions
