/*
 * Registers the show/hide components with the engine's registry, each type under a text name. The
 * base ShowNHide is left out because it is abstract and cannot be created; its concrete variants
 * are registered instead.
 */
#include "GameLogic/UI/ShowHideModule.h"

#include "GameLogic/UI/ShowHide/SceneObjectAnimatedActivator.h"
#include "GameLogic/UI/ShowHide/ShowNHideMove.h"
#include "GameLogic/UI/ShowHide/ShowNHideMoveObject.h"
#include "GameLogic/UI/ShowHide/ShowNHideOpacity.h"
#include "GameLogic/UI/ShowHide/ShowNHideScale.h"
#include "GameLogic/UI/ShowHide/SmoothSlider.h"
#include "GameLogic/UI/ShowHide/SpinningImage.h"

#include "engine/data/ComponentRegistry.h"

void RegisterShowHideComponents(engine::ComponentRegistry& registry) {
    // The names are separate literals that match the class names, so renaming a class does not
    // change the name it is registered under.
    registry.Register<SceneObjectAnimatedActivator>("SceneObjectAnimatedActivator");
    registry.Register<ShowNHideMove>("ShowNHideMove");
    registry.Register<ShowNHideMoveObject>("ShowNHideMoveObject");
    registry.Register<ShowNHideOpacity>("ShowNHideOpacity");
    registry.Register<ShowNHideScale>("ShowNHideScale");
    registry.Register<SpinningImage>("SpinningImage");
    registry.Register<SmoothSlider>("SmoothSlider");
}

// Nothing here keeps process-wide state.
void ResetShowHideStatics() {}
