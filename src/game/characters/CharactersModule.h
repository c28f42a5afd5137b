#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::characters {

// Characters walking on the navigation mesh: the movers and the character base.
void RegisterCharactersComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetCharactersStatics();

} // namespace nestwild::characters
