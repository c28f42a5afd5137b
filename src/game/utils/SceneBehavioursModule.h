#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::utils {

// Small authored scene behaviours: followers, camera-facing, timed destruction, doors, decorations.
void RegisterSceneBehavioursComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetSceneBehavioursStatics();

} // namespace nestwild::utils
