#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::items {

// The item machinery: collections, givers, takers, take areas, creators, consumers.
void RegisterItemsComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::items
