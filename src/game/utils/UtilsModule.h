#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::utils {

// Scene utilities: singletons, effect pools.
void RegisterUtilsComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::utils
