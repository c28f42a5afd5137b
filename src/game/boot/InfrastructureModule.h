#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::boot {

// The shell's components: entry point, loading curtain, state changers, developer keys.
void RegisterInfrastructureComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::boot
