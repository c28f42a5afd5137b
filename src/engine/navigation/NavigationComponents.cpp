/*
 * Hands the navigation component types to the registry, each paired with a string spelled exactly
 * like its class name.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavGround>("NavGround");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<NavAgent>("NavAgent");
}

} // namespace engine
