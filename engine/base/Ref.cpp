/*
 * Hands out the slots whose generation numbers tell a Ref whether its object still lives.
 */
#include "engine/base/Ref.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct SlotTable {
    // The first entry is slot 0, which no object is ever given.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, so that static objects may hold references until the very end.
SlotTable& Slots() {
    static SlotTable* const table = new SlotTable;
    return *table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        m_slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // Growing the vector may move its array, so the pointer that Ref reads through must be set
        // anew.
        s_generations = table.generations.data();
    } else {
        m_slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (m_slot == 0) return;
    // The generation rises before the slot is free again, so old references cannot match the next
    // object that gets it.
    ExpireRefs();
    Slots().freeSlots.push_back(std::exchange(m_slot, 0));
}

void AbortOnEmptyRef() {
    LogError("an empty reference was followed");
    std::abort();
}

}  // namespace engine
