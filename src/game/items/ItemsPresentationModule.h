#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::items {

// How items are shown: movers, collection viewers, progress viewers and monitors.
void RegisterItemsPresentationComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::items
