#pragma once

namespace engine {
class ComponentRegistry;
class PlanValidator;
} // namespace engine

namespace nestwild::boot {

// Every component of the game under its authored name.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// The game's rules over whole scenes, checked as each scene loads (stored keys,
// prices).
void InstallGameLoadChecks(engine::PlanValidator& validator);

} // namespace nestwild::boot
