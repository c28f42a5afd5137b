#pragma once

namespace engine {
class Component;
}

namespace nestwild::machines {

// What an unlock variable holds: 0 = still locked, 1 = unlocked. Any other value
// is an authoring slip; it is written to the log with the name of the object
// whose upgrader read it, and is otherwise treated as locked.
bool IsUnlockValue(int value, const engine::Component& upgrader);

} // namespace nestwild::machines
