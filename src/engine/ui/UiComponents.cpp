/*
 * Ties ten UI component types to string names in the registry it is handed, and keeps no state of
 * its own.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldSprite.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    // The name is a string literal separate from the type, so renaming a class in code leaves its
    // registered name as it was.
    registry.Register<Camera>("Camera");
    registry.Register<Canvas>("Canvas");
    registry.Register<UiRect>("UiRect");
    registry.Register<UiGroup>("UiGroup");
    registry.Register<Label>("Label");
    registry.Register<Image>("Image");
    registry.Register<Slider>("Slider");
    registry.Register<Button>("Button");
    registry.Register<WorldSprite>("WorldSprite");
    registry.Register<Joystick>("Joystick");
}

} // namespace engine
