/*
 * Walks the active objects depth first, handing rank, clip, alpha and selection down, and records
 * entries in hierarchy order. Neighbouring entries of equal rank form a run, and sorting the runs
 * alone yields the order from back to front. Entries point at clip regions that the next
 * collection reuses, so they hold only until then.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace engine {

void DrawOrder::SetLayers(std::vector<std::string> layers) {
    m_layers = std::move(layers);
    m_layersAreFixed = true;
}

void DrawOrder::CollectGraphics(const Affine& view, std::span<const Ref<Object>> only) {
    m_graphicsOnly = true;
    m_view = view;
    m_only = only;
    Collect();
}

void DrawOrder::CollectObjects() {
    m_graphicsOnly = false;
    m_view = {};
    m_only = {};
    Collect();
}

void DrawOrder::Collect() {
    m_entries.clear();
    m_runs.clear();
    m_clipCount = 0;
    for (Object* root : Scene().Roots()) Walk(*root, {.wanted = m_only.empty()});
    // Runs of equal rank compare by where they begin, which keeps hierarchy order. If entries 0-2
    // and 5-6 have order 0 and 3-4 have order 5, the visit goes 0-2, 5-6, 3-4.
    std::ranges::sort(m_runs);
}

const DrawnParts& DrawOrder::PartsOf(Object& object) {
    DrawnParts& parts = object.m_drawnParts;
    if (parts.componentCount == object.Components().size()) return parts;

    parts = {.componentCount = object.Components().size(),
             .canvas = object.Get<Canvas>(),
             .group = object.Get<CanvasGroup>(),
             .mask = object.Get<Mask>()};
    // Chains the graphics in component order through a pointer in each, so that AddGraphics needs
    // neither casts nor a list of its own.
    Graphic** link = &parts.firstGraphic;
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            *link = graphic;
            link = &graphic->m_nextOnObject;
        }
    }
    return parts;
}

void DrawOrder::Walk(Object& object, const Heritage& inherited) {
    if (!object.IsActive()) return;
    const DrawnParts& parts = PartsOf(object);
    Heritage heritage = inherited;

    if (parts.group && parts.group->IsEnabled()) {
        heritage.alpha *= std::min(parts.group->Alpha(), 1.0f);
        // Alpha multiplies downwards, so nothing below could show either. CollectObjects goes on,
        // since it wants transparent objects as well.
        if (m_graphicsOnly && heritage.alpha <= 0) return;
    }
    if (parts.canvas && parts.canvas->IsEnabled() && parts.canvas->OverridesSorting()) {
        // Only the layer can fall back to the inherited one; the order replaces that of the canvas
        // above and is not added to it.
        heritage.rank = {LayerOf(*parts.canvas, inherited.rank.layer), parts.canvas->SortingOrder()};
        heritage.clip = nullptr;
    }
    // Once an object is found in the list, everything below it is wanted too. With an empty list
    // the roots start out wanted and no search takes place.
    if (!heritage.wanted) heritage.wanted = std::ranges::find(m_only, &object, &Ref<Object>::Get) != m_only.end();

    if (!m_graphicsOnly) {
        Add({.object = &object, .clip = heritage.clip}, heritage.rank);
    } else if (heritage.wanted) {
        AddGraphics(object, parts.firstGraphic, heritage);
    }

    // Set only after the object's own entries are added, so a mask clips its children but not the
    // graphics beside it.
    if (parts.mask && parts.mask->IsEnabled()) heritage.clip = &AddClip(object, *parts.mask, heritage.clip);
    for (Object* child : object.Children()) Walk(*child, heritage);
}

void DrawOrder::AddGraphics(Object& object, Graphic* first, const Heritage& heritage) {
    for (Graphic* graphic = first; graphic; graphic = graphic->m_nextOnObject) {
        if (!graphic->IsEnabled() || graphic->Alpha() <= 0 || graphic->Tint().a <= 0) continue;
        Add({&object, graphic, heritage.clip, heritage.alpha}, heritage.rank);
    }
}

void DrawOrder::Add(const Entry& entry, Rank rank) {
    if (m_runs.empty() || m_runs.back().rank != rank) m_runs.push_back({rank, m_entries.size(), m_entries.size()});
    m_entries.push_back(entry);
    ++m_runs.back().end;
}

const ClipRegion& DrawOrder::AddClip(const Object& object, const Mask& mask, const ClipRegion* outer) {
    // Regions are reused from one collection to the next. A deque keeps its elements in place as
    // it grows at the end, so pointers held by entries and inner clips stay valid.
    if (m_clipCount == m_clips.size()) m_clips.emplace_back();
    ClipRegion& clip = m_clips[m_clipCount++];
    clip.Set(object.LocalRect(), mask.Radius(), m_view * object.LocalToWorld(), outer);
    return clip;
}

int DrawOrder::LayerOf(const Canvas& canvas, int inherited) {
    const std::string& name = canvas.SortingLayer();
    if (name.empty()) return inherited;

    const auto index = static_cast<int>(std::ranges::find(m_layers, name) - m_layers.begin());
    if (index < std::ssize(m_layers)) return index;
    // Without a fixed list, names are numbered as they are first met, and keep their numbers in
    // later collections.
    if (!m_layersAreFixed) {
        m_layers.push_back(name);
        return index;
    }
    // The insertion succeeds once per name, so an unknown layer is not logged on every walk.
    if (m_reportedLayers.insert(name).second) {
        LogError("{}: unknown sorting layer \"{}\"", canvas.GetObject().Path(), name);
    }
    return inherited;
}

}  // namespace engine
