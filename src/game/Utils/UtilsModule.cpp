/*
 * Both hooks of this module are empty: it registers and resets nothing.
 */
#include "Utils/UtilsModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterUtilsComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetUtilsStatics() {}
