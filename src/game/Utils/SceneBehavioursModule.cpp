#include "Utils/SceneBehavioursModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterSceneBehavioursComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetSceneBehavioursStatics() {}
