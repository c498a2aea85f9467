#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

/// What stays as it is when an object changes its parent.
enum class Keep { Local, World };
/// Which objects a search looks at.
enum class Among { Active, All };

/// A node of the scene: a name, a rectangle placed in its parent's, children and components.
///
/// The object's own origin is its pivot. The anchors are two points of the parent's rectangle, as fractions of it (the
/// screen stands in for a missing parent): the object is as large as the space between them plus its `size` field,
/// and its `pos` field counts from there. Anchors and pivot are in the centre unless set.
///
/// Fields: name, active, pos, x, y, size, width, height, scale, scaleX, scaleY, rotation, depth, pivot, anchorMin,
/// anchorMax, anchor ("x y", or center, top, bottom-left..., fill, fill-x, fill-y).
class Object final : public Tracked {
public:
    /// An empty object, as the last child of `parent`, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A copy with its children; references among them point into the copy. Keeps the local values.
    Object& Clone(Object* parent) const;
    /// Destroys the object with its children at the end of the frame.
    void Destroy();
    /// Takes it out of the scene and empties all references now. Its memory lasts until the end of the frame.
    void DestroyNow();
    void DestroyChildrenNow();

    const std::string& Name() const;
    void SetName(std::string name);
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    bool IsActive() const;
    bool IsActiveInScene() const;
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const;
    /// Makes it the last child; nothing happens when the parent is the same.
    void SetParent(Object* parent, Keep keep);
    const std::vector<Object*>& Children() const;
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    /// The child of that name, or the one reached by a path such as "root/image".
    Object* Find(std::string_view path) const;
    /// The shallowest object below this one whose path ends that way.
    Object* FindBelow(std::string_view pathEnding) const;

    // Placement

    /// From the parent's pivot to this one, in the parent's units.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 LocalScale() const;
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale);
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    /// How far back the object is meant to lie. The engine only keeps the number.
    float Depth() const;
    void SetDepth(float depth);

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    void SetWorldX(float x);
    void SetWorldY(float y);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    const Affine& LocalToWorld() const;
    Vec2 ToLocal(Vec2 worldPoint) const;

    // Rectangle

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    void FillParent();
    Rect LocalRect() const;
    /// The upright box around the rectangle.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const;
    template <class T>
    T& Add();
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd();
    /// The component on the child at `path`, if both exist.
    template <class T>
    T* Find(std::string_view path) const;
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const;
    /// On this object and all below it, parents first.
    template <class T>
    std::vector<T*> GetAllBelow(Among among = Among::All) const;
};

}  // namespace engine
