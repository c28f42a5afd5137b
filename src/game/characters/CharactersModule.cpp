#include "characters/CharactersModule.h"

#include "characters/AgentMover.h"
#include "characters/Character.h"
#include "characters/JumpingAgentMover.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::characters {

void RegisterCharactersComponents(engine::ComponentRegistry& registry) {
    registry.Register<AgentMover>("AgentMover");
    // Two movers share the short name; the one with the jump goes by its full name.
    registry.Register<JumpingAgentMover>("Internal.GameLogic.Characters.Scripts.AgentMover");
    registry.Register<Character>("Character");
}

} // namespace nestwild::characters
