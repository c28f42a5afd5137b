/*
 * Enters the border arrow components in the registry under fixed names.
 */
#include "ui/BorderArrowsModule.h"

#include "ui/ArrowsContainer.h"
#include "ui/BorderArrow.h"
#include "ui/SelfBorderArrowPointer.h"
#include "ui/TutorialHuntPlaceAdding.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::ui {

// The names are plain strings independent of the C++ types, so renaming a class does not by itself
// change its registered name.
void RegisterBorderArrowsComponents(engine::ComponentRegistry& registry) {
    registry.Register<BorderArrow>("BorderArrow");
    registry.Register<ArrowsContainer>("ArrowsContainer");
    registry.Register<SelfBorderArrowPointer>("SelfBorderArrowPointer");
    registry.Register<TutorialHuntPlaceAdding>("TutorialHuntPlaceAdding");
}

} // namespace nestwild::ui
