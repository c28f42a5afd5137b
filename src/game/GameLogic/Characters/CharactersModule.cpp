#include "GameLogic/Characters/CharactersModule.h"

#include "GameLogic/Characters/AgentMover.h"
#include "GameLogic/Characters/Character.h"
#include "GameLogic/Characters/Scripts/AgentMover.h"

#include "engine/data/ComponentRegistry.h"

void RegisterCharactersComponents(engine::ComponentRegistry& registry) {
    registry.Register<AgentMover>("AgentMover");
    // Two movers share the short name; the one with the jump goes by its full name.
    registry.Register<Internal::GameLogic::Characters::Scripts::AgentMover>(
        "Internal.GameLogic.Characters.Scripts.AgentMover");
    registry.Register<Character>("Character");
}

// Nothing here keeps process-wide state.
void ResetCharactersStatics() {}
