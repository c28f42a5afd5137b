#include "Infrastructure/InfrastructureModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterInfrastructureComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetInfrastructureStatics() {}
