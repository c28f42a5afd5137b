#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::boot {

// The park itself: characters, hero, machines, park, hunting, assistants, game UI.
void RegisterGameLogicComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::boot
