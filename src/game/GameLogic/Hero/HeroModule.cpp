#include "GameLogic/Hero/HeroModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterHeroComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetHeroStatics() {}
