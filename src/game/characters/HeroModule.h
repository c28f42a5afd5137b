#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::characters {

// The hero: steering under the joystick, stats from upgrade tiers, animator controllers.
void RegisterHeroComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetHeroStatics();

} // namespace nestwild::characters
