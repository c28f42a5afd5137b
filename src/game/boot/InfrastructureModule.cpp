#include "boot/InfrastructureModule.h"

#include "boot/DebugHotKeysController.h"
#include "boot/GameBootstrapper.h"
#include "boot/LoadingCurtain.h"
#include "boot/SimpleScreenshoter.h"
#include "services/AllServices.h"
#include "services/AnalyticsService.h"
#include "services/SaveableVariable.h"
#include "services/StateChanger.h"

#include "engine/data/ComponentRegistry.h"

void RegisterInfrastructureComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<LoadingCurtain>("LoadingCurtain");
    registry.Register<SaveableVariable>("SaveableVariable");
    registry.Register<DebugHotKeysController>("DebugHotKeysController");
    registry.Register<SimpleScreenshoter>("SimpleScreenshoter");
    registry.Register<AnalyticsService>("AnalyticsService");
    registry.Register<StateChanger>("StateChanger");
}

void ResetInfrastructureStatics() {
    AnalyticsService::ResetForTests();
    AllServices::ResetForTests();
    SimpleScreenshoter::ResetForTests();
}
