#pragma once

namespace engine {

class ComponentRegistry;

// NavGround, NavObstacle and NavAgent, under those names.
void RegisterNavigationComponents(ComponentRegistry& registry);

} // namespace engine
