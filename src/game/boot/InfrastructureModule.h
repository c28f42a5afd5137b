#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::boot {

// The shell's components: entry point, loading curtain, state changers, developer keys.
void RegisterInfrastructureComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetInfrastructureStatics();

} // namespace nestwild::boot
