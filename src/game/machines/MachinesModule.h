#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::machines {

// Park elements: their lifecycle, purchase zones, price display and the start money.
void RegisterMachinesComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetMachinesStatics();

} // namespace nestwild::machines
