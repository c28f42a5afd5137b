#include "GameLogic/Characters/CharactersModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterCharactersComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetCharactersStatics() {}
