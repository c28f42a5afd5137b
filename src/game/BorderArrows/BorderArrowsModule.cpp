/*
 * Both hooks of this module are empty: it registers and resets nothing.
 */
#include "BorderArrows/BorderArrowsModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterBorderArrowsComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetBorderArrowsStatics() {}
