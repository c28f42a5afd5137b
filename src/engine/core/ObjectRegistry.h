#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The table behind Ref: slot -> (object, generation). Freed slots are reused with
// a new generation, so a Ref taken before the free compares its generation and
// reads empty instead of reaching whatever lives in the slot now.
class ObjectRegistry {
public:
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    static std::uint32_t Acquire(Object* object);
    static void Release(std::uint32_t slot);
    static std::uint32_t GenerationOf(std::uint32_t slot) { return Entries()[slot].generation; }
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        const std::vector<Entry>& entries = Entries();
        return slot < entries.size() && entries[slot].generation == generation && entries[slot].object != nullptr;
    }
    static Object* Get(std::uint32_t slot) { return Entries()[slot].object; }
    static std::size_t LiveCount();

private:
    // Defined here so that every Ref check inlines it: it runs on each dereference.
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries(1); // slot 0 is never used: an empty Ref points there
        return entries;
    }
    static std::vector<std::uint32_t>& FreeSlots() {
        static std::vector<std::uint32_t> free;
        return free;
    }
};

} // namespace engine
