#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::utils {

// Scene utilities: singletons, effect pools.
void RegisterUtilsComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetUtilsStatics();

} // namespace nestwild::utils
