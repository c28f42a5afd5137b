#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::boot {

// The park itself: characters, hero, machines, park, hunting, assistants, game UI.
void RegisterGameLogicComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetGameLogicStatics();

} // namespace nestwild::boot
