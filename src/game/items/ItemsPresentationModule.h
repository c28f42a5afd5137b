#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::items {

// How items are shown: movers, collection viewers, progress viewers and monitors.
void RegisterItemsPresentationComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetItemsPresentationStatics();

} // namespace nestwild::items
