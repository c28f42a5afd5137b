#pragma once

#include <cstdint>

namespace engine {

// Names one started routine. It carries the generation of the scheduler's slot,
// so a handle kept after its routine ended never reaches the routine that reuses
// the slot: stopping it does nothing and IsRunning answers false.
struct RoutineHandle {
    std::uint64_t id = 0; // 0: names nothing

    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
