#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::characters {

// Characters walking on the navigation mesh: the movers and the character base.
void RegisterCharactersComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::characters
