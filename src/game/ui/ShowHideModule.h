#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::ui {

// Showing and hiding things: the show/hide interface, the animated activator and its animations.
void RegisterShowHideComponents(engine::ComponentRegistry& registry);

} // namespace nestwild::ui
