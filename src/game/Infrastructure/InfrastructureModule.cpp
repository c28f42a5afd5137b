/*
 * Ties this part's component types to the names that authored data uses, and clears its
 * process-wide state. The string is the lookup key, so a class can be renamed freely while its
 * string must stay as the data has it.
 */
#include "Infrastructure/InfrastructureModule.h"

#include "Infrastructure/Analytics/AnalyticsService.h"
#include "Infrastructure/DebugTools/DebugHotKeysController.h"
#include "Infrastructure/DebugTools/SimpleScreenshoter.h"
#include "Infrastructure/GameBootstrapper.h"
#include "Infrastructure/LoadingCurtain.h"
#include "Infrastructure/SaveLoad/SaveableVariable.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/StateChangers/StateChanger.h"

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

// AllServices is no component but holds process-wide state, so it is reset here too. A new static
// slot in this part needs its own line.
void ResetInfrastructureStatics() {
    AnalyticsService::ResetForTests();
    AllServices::ResetForTests();
    SimpleScreenshoter::ResetForTests();
}
