#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::boot {

// Every component of the game under its authored name.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// Empties every process-wide slot of the game (services, singletons, counters),
// as a relaunch of the process would; tests call it between engines.
void ResetGameStatics();

} // namespace nestwild::boot
