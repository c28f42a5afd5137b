#include "GameLogic/UI/ShowHideModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterShowHideComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetShowHideStatics() {}
