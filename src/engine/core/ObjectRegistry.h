#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The table behind Ref: slot -> object and generation. Freed slots are reused with
// a new generation, so a Ref taken before the free compares its generation and
// reads empty instead of reaching whatever lives in the slot now.
class ObjectRegistry {
public:
    static std::uint32_t Acquire(Object* object);
    static void Release(std::uint32_t slot);
    static std::uint32_t GenerationOf(std::uint32_t slot) { return Generations()[slot]; }
    // A release moves the slot's generation on, so a matching generation alone
    // says the object is alive: a Ref is only ever taken from a live object.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        const std::vector<std::uint32_t>& generations = Generations();
        return slot < generations.size() && generations[slot] == generation;
    }
    static Object* Get(std::uint32_t slot) { return Objects()[slot]; }
    static std::size_t LiveCount();
    // How many objects have been freed so far. Refs found alive at one count are
    // all still alive while it has not moved: a loop over many of them every frame
    // checks them again only once something was freed, not one by one each time.
    static std::uint64_t ReleaseCount() { return _releaseCount; }

private:
    static inline std::uint64_t _releaseCount = 0;

    // Defined here so that every Ref check inlines it: it runs on each dereference.
    // The generations are a table of their own, four bytes a slot, because the
    // checks are what a frame of a busy park does most, all over the table.
    static std::vector<std::uint32_t>& Generations() {
        static std::vector<std::uint32_t> generations(1, 1); // slot 0 is never used: an empty Ref points there
        return generations;
    }
    static std::vector<Object*>& Objects() {
        static std::vector<Object*> objects(1, nullptr);
        return objects;
    }
    static std::vector<std::uint32_t>& FreeSlots() {
        static std::vector<std::uint32_t> free;
        return free;
    }
};

} // namespace engine
