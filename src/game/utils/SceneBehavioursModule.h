#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::utils {

// Small authored scene behaviours: followers, camera-facing, timed destruction, doors, decorations.
void RegisterSceneBehavioursComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::utils
