#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::characters {

// The hero: steering under the joystick, stats from upgrade tiers, animator controllers.
void RegisterHeroComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::characters
