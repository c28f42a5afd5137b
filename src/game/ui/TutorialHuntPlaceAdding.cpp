/*
 * Aims an assigned arrow at an anchor on start and destroys the arrow's scene object when this
 * component is destroyed.
 */
#include "ui/TutorialHuntPlaceAdding.h"

#include "ui/BorderArrow.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::ui {

void TutorialHuntPlaceAdding::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_anchor", _anchor);
    visitor.Field("_popup", _popup);
}

void TutorialHuntPlaceAdding::OnStart() {
    // The arrow must be assigned by now, as it is used without a check.
    _popup->SetTarget(_anchor);
}

void TutorialHuntPlaceAdding::OnDestroy() {
    if (BorderArrow* popup = _popup.Get()) {
        engine::Destroy(popup->Owner());
    }
}

} // namespace nestwild::ui
