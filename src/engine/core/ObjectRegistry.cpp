/*
 * Hands out table slots, the last freed first, and grows the object and generation tables together
 * so one index fits both.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

std::uint32_t ObjectRegistry::Acquire(Object* object) {
    auto& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(Objects().size());
        Objects().push_back(nullptr);
        Generations().push_back(1);
    }
    Objects()[slot] = object;
    return slot;
}

void ObjectRegistry::Release(std::uint32_t slot) {
    Objects()[slot] = nullptr;
    ++Generations()[slot];
    FreeSlots().push_back(slot);
    ++_releaseCount;
}

std::size_t ObjectRegistry::LiveCount() {
    // Slot 0 is not counted: 10 entries with 3 free leave 6 live.
    return Objects().size() - 1 - FreeSlots().size();
}

} // namespace engine
