#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::park {

// The living park: the food chain (delivery car, recyclers), dinosaur places and
// their levels, paddocks and eggs.
void RegisterParkComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::park
