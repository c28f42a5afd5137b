#pragma once

namespace engine {
class ComponentRegistry;
}

namespace nestwild::ui {

// Arrows at the screen edge that point at off-screen targets.
void RegisterBorderArrowsComponents(engine::ComponentRegistry& registry);
// Empties the process-wide slots of this part of the game (a test's fresh start).
void ResetBorderArrowsStatics();

} // namespace nestwild::ui
