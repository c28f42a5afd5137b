#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::machines {

// Park elements: their lifecycle, purchase zones, price display and the start money.
void RegisterMachinesComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::machines
