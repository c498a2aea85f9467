/*
 * Sorts drawn pieces into batches by texture and blend, so that fewer batches are needed while
 * overlapping pieces keep their order. `Place` picks a batch, adds the bounds to its footprint and
 * returns its index list for the caller to fill. `Flush` then writes the batches out in the order
 * they were opened and empties them for reuse.
 */
#include "engine/render/Batcher.h"

#include <glm/common.hpp>
#include <limits>
#include <span>

namespace engine {
namespace {

constexpr int kLookBack = 12;
/// A box may take in its neighbour, rather than use up another box, when that covers so few empty square pixels.
constexpr float kNegligibleArea = 2000;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

}  // namespace

// Growth includes the area of `box` itself, so the limit does too: a box of 100 may add up to 2100
// before another is opened. With all boxes in use, the one that grows least takes it in, and the
// search ends early at a growth of 0.
void Batcher::Footprint::Add(const Rect& box) {
    const auto growth = [&](int index) { return Area(Union(m_boxes[index], box)) - Area(m_boxes[index]); };

    // What is drawn in a row mostly lies together, so the box that grew last is tried first.
    if (m_count == 0 || growth(m_latest) > Area(box) + kNegligibleArea) {
        if (m_count < kMaxBoxes) {
            m_latest = m_count++;
            m_boxes[m_latest] = box;
            return;
        }
        float least = std::numeric_limits<float>::max();
        for (int i = 0; i < m_count && least > 0; ++i) {
            if (const float added = growth(i); added < least) {
                least = added;
                m_latest = i;
            }
        }
    }
    m_boxes[m_latest] = Union(m_boxes[m_latest], box);
}

bool Batcher::Footprint::Overlaps(const Rect& box) const {
    // Boxes beyond `m_count` are unused or left over from earlier.
    return std::ranges::any_of(std::span(m_boxes).first(m_count), [&](const Rect& own) { return own.Overlaps(box); });
}

// Fill the returned list before the next call, since opening a batch can move the others in
// memory.
std::vector<int>& Batcher::Place(const std::shared_ptr<platform::Texture>& texture, platform::Blend blend,
                                 const Rect& bounds) {
    OpenBatch& batch = Choose(texture, blend, bounds);
    batch.footprint.Add(bounds);
    return batch.indices;
}

// Joining an older batch draws the piece before all batches opened since, so the walk back stops
// at the first one it overlaps. The match is tested first, because overlap within the same batch
// is harmless: indices keep their order there.
Batcher::OpenBatch& Batcher::Choose(const std::shared_ptr<platform::Texture>& texture, platform::Blend blend,
                                    const Rect& bounds) {
    for (int i = m_count - 1; i >= std::max(0, m_count - kLookBack); --i) {
        OpenBatch& batch = m_batches[i];
        if (batch.texture == texture && batch.blend == blend) return batch;
        if (batch.footprint.Overlaps(bounds)) break;
    }
    // `Flush` resets only the count, so earlier slots are reused before a new one is added.
    if (m_count == std::ssize(m_batches)) m_batches.emplace_back();
    OpenBatch& fresh = m_batches[m_count++];
    fresh.texture = texture;
    fresh.blend = blend;
    return fresh;
}

void Batcher::Flush(platform::DrawList& list) {
    for (OpenBatch& batch : std::span(m_batches).first(m_count)) {
        if (!batch.indices.empty()) {
            // The start is the size of the shared list before this batch is appended: after 6
            // indices, a batch of 12 starts at 6 and the next at 18.
            list.batches.push_back({batch.texture, batch.blend, static_cast<int>(list.indices.size()),
                                    static_cast<int>(batch.indices.size())});
            list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
        }
        // Otherwise an idle slot would keep its texture alive.
        batch.texture.reset();
        batch.indices.clear();
        batch.footprint.Clear();
    }
    m_count = 0;
}

}  // namespace engine
