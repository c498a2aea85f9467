#pragma once

#include <compare>
#include <deque>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ClipRegion.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Object.h"

namespace engine {

/// Walks the scene and lines its objects up from back to front. Drawing and hit testing share it, so what looks on top
/// is on top.
class DrawOrder {
public:
    struct Entry {
        Object* object = nullptr;
        Graphic* graphic = nullptr;
        const ClipRegion* clip = nullptr;
        float alpha = 1;
    };

    void SetLayers(std::vector<std::string> layers);

    /// An entry for each graphic that shows, of those inside `only` unless that is empty. Masks go through `view`.
    void CollectGraphics(const Affine& view, std::span<const Ref<Object>> only);
    /// An entry for each active object, however transparent. Masks are in world coordinates.
    void CollectObjects();

    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Run& run : m_runs) {
            for (std::size_t i = run.begin; i < run.end; ++i) visit(m_entries[i]);
        }
    }

private:
    struct Rank {
        int layer = 0;
        int order = 0;
        auto operator<=>(const Rank&) const = default;
    };

    /// Entries of one rank that follow each other in the hierarchy. Sorting these few spares sorting the many.
    struct Run {
        Rank rank;
        std::size_t begin = 0;
        std::size_t end = 0;
        auto operator<=>(const Run&) const = default;
    };

    /// What an object hands down to its children.
    struct Heritage {
        Rank rank;
        const ClipRegion* clip = nullptr;
        float alpha = 1;
        bool wanted = true;
    };

    static const DrawnParts& PartsOf(Object& object);
    void Collect();
    void Walk(Object& object, const Heritage& inherited);
    void AddGraphics(Object& object, Graphic* first, const Heritage& heritage);
    void Add(const Entry& entry, Rank rank);
    const ClipRegion& AddClip(const Object& object, const Mask& mask, const ClipRegion* outer);
    int LayerOf(const Canvas& canvas, int inherited);

    std::vector<std::string> m_layers;
    bool m_layersAreFixed = false;
    std::set<std::string> m_reportedLayers;

    bool m_graphicsOnly = true;
    Affine m_view;
    std::span<const Ref<Object>> m_only;

    std::vector<Entry> m_entries;
    std::vector<Run> m_runs;
    std::deque<ClipRegion> m_clips;
    std::size_t m_clipCount = 0;
};

}  // namespace engine
