/*
 * Registers the activator, the show/hide variants, the spinning image and the smooth slider, each
 * under a text name equal to its class name.
 */
#include "ui/ShowHideModule.h"

#include "ui/SceneObjectAnimatedActivator.h"
#include "ui/ShowNHideMove.h"
#include "ui/ShowNHideMoveObject.h"
#include "ui/ShowNHideOpacity.h"
#include "ui/ShowNHideScale.h"
#include "ui/SmoothSlider.h"
#include "ui/SpinningImage.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::ui {

// ShowNHide itself is left out: its Show and Hide are pure virtual, so no instance of it can be
// made.
void RegisterShowHideComponents(engine::ComponentRegistry& registry) {
    registry.Register<SceneObjectAnimatedActivator>("SceneObjectAnimatedActivator");
    registry.Register<ShowNHideMove>("ShowNHideMove");
    registry.Register<ShowNHideMoveObject>("ShowNHideMoveObject");
    registry.Register<ShowNHideOpacity>("ShowNHideOpacity");
    registry.Register<ShowNHideScale>("ShowNHideScale");
    registry.Register<SpinningImage>("SpinningImage");
    registry.Register<SmoothSlider>("SmoothSlider");
}

} // namespace nestwild::ui
