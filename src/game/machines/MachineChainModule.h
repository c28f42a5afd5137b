#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::machines {

// What opens and builds park elements when others change, and the upgraders.
void RegisterMachineChainComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetMachineChainStatics();

} // namespace nestwild::machines
