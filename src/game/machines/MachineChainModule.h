#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::machines {

// What opens and builds park elements when others change, and the upgraders.
void RegisterMachineChainComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::machines
