#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::park {

// The living park: the food chain (delivery car, recyclers), dinosaur places and
// their levels, paddocks and eggs.
void RegisterParkComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetParkStatics();

} // namespace nestwild::park
