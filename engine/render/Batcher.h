#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "platform/Graphics.h"

namespace engine {

/// Sorts draws into as few calls as it cheaply can. A draw joins an earlier batch of its texture when it overlaps
/// nothing drawn since, so a row of icons with captions costs two calls, not two for each.
class Batcher {
public:
    /// The list to which a draw that stays within `bounds` adds its indices.
    std::vector<int>& Place(const std::shared_ptr<platform::Texture>& texture, platform::Blend blend,
                            const Rect& bounds);
    /// Moves all batches into `list` and starts afresh.
    void Flush(platform::DrawList& list);

private:
    /// A few boxes that together cover all that a batch draws.
    class Footprint {
    public:
        void Add(const Rect& box);
        bool Overlaps(const Rect& box) const;
        void Clear() { m_count = m_latest = 0; }

    private:
        static constexpr int kMaxBoxes = 12;

        std::array<Rect, kMaxBoxes> m_boxes;
        int m_count = 0;
        int m_latest = 0;
    };

    struct OpenBatch {
        std::shared_ptr<platform::Texture> texture;
        platform::Blend blend = platform::Blend::Alpha;
        std::vector<int> indices;
        Footprint footprint;
    };

    OpenBatch& Choose(const std::shared_ptr<platform::Texture>& texture, platform::Blend blend, const Rect& bounds);

    /// Only the first `m_count` are in use; the others keep their memory for later frames.
    std::vector<OpenBatch> m_batches;
    int m_count = 0;
};

}  // namespace engine
