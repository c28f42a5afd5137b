#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::ui {

// Showing and hiding things: the show/hide interface, the animated activator and its animations.
void RegisterShowHideComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetShowHideStatics();

} // namespace nestwild::ui
