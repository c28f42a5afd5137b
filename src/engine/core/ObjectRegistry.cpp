#include "engine/core/ObjectRegistry.h"

namespace engine {

std::uint32_t ObjectRegistry::Acquire(Object* object) {
    auto& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(Entries().size());
        Entries().push_back({});
    }
    Entries()[slot].object = object;
    return slot;
}

void ObjectRegistry::Release(std::uint32_t slot) {
    Entry& entry = Entries()[slot];
    entry.object = nullptr;
    ++entry.generation;
    FreeSlots().push_back(slot);
}

std::size_t ObjectRegistry::LiveCount() {
    return Entries().size() - 1 - FreeSlots().size();
}

} // namespace engine
