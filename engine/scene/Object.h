#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawnParts.h"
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

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    bool IsActive() const { return m_active; }
    bool IsActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const { return m_parent; }
    /// Makes it the last child; nothing happens when the parent is the same.
    void SetParent(Object* parent, Keep keep);
    const std::vector<Object*>& Children() const { return m_children; }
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
    Vec2 AnchoredPosition() const { return m_placement.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 LocalScale() const { return m_placement.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale);
    float LocalRotation() const { return m_placement.rotation; }
    void SetLocalRotation(float degrees);
    /// How far back the object is meant to lie. The engine only keeps the number.
    float Depth() const { return m_placement.depth; }
    void SetDepth(float depth) { m_placement.depth = depth; }

    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    void SetWorldX(float x);
    void SetWorldY(float y);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    const Affine& LocalToWorld() const {
        if (m_worldIsStale) RefreshWorld();
        return m_world;
    }
    Vec2 ToLocal(Vec2 worldPoint) const;

    // Rectangle

    Vec2 Size() const { return IsStretched() ? AnchorSpan() + m_placement.size : m_placement.size; }
    void SetSize(Vec2 size);
    /// The `size` field: what the object has beyond the space between its anchors.
    Vec2 SizeDelta() const { return m_placement.size; }
    void SetSizeDelta(Vec2 delta);
    /// Sizes the object along the axes that neither stretch nor were given a length; `HasSize` stays as it is.
    void SuggestSize(Vec2 size);
    /// Whether a size was ever set.
    bool HasSize() const { return m_placement.hasSize; }
    bool IsStretched() const { return m_placement.anchorMin != m_placement.anchorMax; }
    Vec2 Pivot() const { return m_placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return m_placement.anchorMin; }
    Vec2 AnchorMax() const { return m_placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void FillParent();
    Rect LocalRect() const {
        const Vec2 size = Size();
        return {-size * Pivot(), size * (1.0f - Pivot())};
    }
    /// The upright box around the rectangle.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;
    /// With the rectangle grown by `padding` on each side.
    bool ContainsWorldPoint(Vec2 point, Vec2 padding) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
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

    // Trees outside the scene: prototypes, and clones under construction. Nothing runs on them.

    /// The root of such a tree. What is created or cloned under it is outside the scene too.
    static std::unique_ptr<Object> CreateOutside(std::string name);
    /// Makes a finished tree the last child of `parent`, or a top object. If that brings it into the scene, all its
    /// components get `OnCreate`, parents first, and then `OnEnable`.
    static Object& Place(std::unique_ptr<Object> tree, Object* parent);
    bool IsInScene() const { return m_residence == Residence::Scene; }
    /// Takes over a component from `MakeComponent`. In the scene it comes to life at once.
    Component& Attach(std::unique_ptr<Component> component);
    /// Takes every field but the name from `original`.
    void CopyFieldsFrom(const Object& original);

    ~Object();

private:
    friend class Component;
    friend class DrawOrder;
    friend class SceneGraph;

    enum class Residence : unsigned char { Outside, Scene, Gone };

    struct Placement {
        Vec2 position{0};
        Vec2 size{0};
        Vec2 givenSize{0};  ///< The size without what was only suggested.
        Vec2 scale{1};
        Vec2 pivot{0.5f};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        float rotation = 0;
        float depth = 0;
        bool hasSize = false;
    };

    struct WorldPose {
        Vec2 position;
        Vec2 scale;
        float rotation;
        Vec2 size;
    };

    explicit Object(std::string name) : m_name(std::move(name)) {}

    std::vector<Object*>* Siblings() const;
    void Link(Object* parent);
    void Unlink();
    static void BringToLife(const std::vector<Object*>& trees);
    void EnterScene(std::vector<Component*>& entered);
    bool RunOnDestroyBelow();
    void Bury();
    bool ShouldBeActiveInScene() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    Vec2 ParentSize() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void InvalidateWorld();
    void RefreshWorld() const;
    template <class T>
    void Change(T& field, T value);
    WorldPose GetWorldPose() const;
    void SetWorldPose(const WorldPose& pose);

    template <class T>
    void CollectBelow(Among among, std::vector<T*>& found) const;

    Object* m_parent = nullptr;
    std::vector<Object*> m_children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> m_components;
    Residence m_residence = Residence::Outside;
    bool m_active = true;
    bool m_activeInScene = false;
    bool m_dying = false;
    /// When set, it is set on everything below as well.
    mutable bool m_worldIsStale = true;
    mutable Affine m_world;
    Placement m_placement;
    DrawnParts m_drawnParts;
    std::string m_name;
};

template <class T>
T& Object::Add() {
    return static_cast<T&>(Attach(MakeComponent<T>()));
}

template <class T>
T* Object::Get() const {
    for (const auto& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& Object::GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
}

template <class T>
T* Object::Find(std::string_view path) const {
    const Object* child = Find(path);
    return child ? child->Get<T>() : nullptr;
}

template <class T>
T* Object::GetInParents() const {
    for (const Object* object = this; object; object = object->m_parent) {
        if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllBelow(Among among) const {
    std::vector<T*> found;
    if (among == Among::All || !IsInScene() || m_activeInScene) CollectBelow(among, found);
    return found;
}

template <class T>
void Object::CollectBelow(Among among, std::vector<T*>& found) const {
    if (among == Among::Active && !m_active) return;
    for (const auto& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : m_children) child->CollectBelow(among, found);
}

/// The shallowest object whose path ends that way, among `trees` and all below them.
Object* FindByPathEnding(std::vector<Object*> trees, std::string_view pathEnding, Among among);

}  // namespace engine
