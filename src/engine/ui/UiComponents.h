#pragma once

namespace engine {

class ComponentRegistry;

// Canvas, UiRect, UiGroup, Label, Image, Slider, Button, WorldSprite, Joystick,
// and Camera (core cannot see the registry; UI is what projects through it).
void RegisterUiComponents(ComponentRegistry& registry);

} // namespace engine
