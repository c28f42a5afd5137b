/*
 * Ties component types from boot and services to the names that scene data uses for them. It only
 * fills the registry it is given and creates no component.
 */
#include "boot/InfrastructureModule.h"

#include "boot/DebugHotKeysController.h"
#include "boot/GameBootstrapper.h"
#include "boot/LoadingCurtain.h"
#include "boot/SimpleScreenshotter.h"
#include "services/AnalyticsService.h"
#include "services/SaveableVariable.h"
#include "services/StateChanger.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::boot {

void RegisterInfrastructureComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<LoadingCurtain>("LoadingCurtain");
    registry.Register<services::SaveableVariable>("SaveableVariable");
    registry.Register<DebugHotKeysController>("DebugHotKeysController");
    // The string has a single t before "er", unlike the class. Scenes spell it this way, so
    // correcting it would break the lookup by name.
    registry.Register<SimpleScreenshotter>("SimpleScreenshoter");
    registry.Register<services::AnalyticsService>("AnalyticsService");
    registry.Register<services::StateChanger>("StateChanger");
}

} // namespace nestwild::boot
