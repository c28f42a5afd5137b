#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::items {

// The item machinery: collections, givers, takers, take areas, creators, consumers.
void RegisterItemsComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetItemsStatics();

} // namespace nestwild::items
