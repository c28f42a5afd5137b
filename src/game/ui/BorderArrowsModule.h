#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::ui {

// Arrows at the screen edge that point at off-screen targets.
void RegisterBorderArrowsComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::ui
