/*
 * Gets one arrow from the registered factory, aims it at this component's transform and destroys
 * it along with the component. The arrow is made either directly in start or by a routine once the
 * delay has passed.
 */
#include "ui/SelfBorderArrowPointer.h"

#include "services/AllServices.h"
#include "ui/BorderArrow.h"
#include "ui/IBorderArrowFactory.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::ui {

void SelfBorderArrowPointer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_isShowInScreen", _isShowInScreen);
    visitor.Field("_delay", _delay);
}

void SelfBorderArrowPointer::OnStart() {
    // Exactly zero means now, inside start; any other value waits in a routine.
    if (_delay == 0.0f) {
        MakeArrow();
    } else {
        StartRoutine(&SelfBorderArrowPointer::MakeArrowAfterDelay);
    }
}

void SelfBorderArrowPointer::OnDestroy() {
    // Empty when no arrow was made: the delay was still running, no factory was found or the
    // factory failed.
    if (BorderArrow* arrow = _arrow.Get()) {
        engine::Destroy(arrow->Owner());
    }
}

engine::Routine SelfBorderArrowPointer::MakeArrowAfterDelay() {
    co_await engine::Seconds(_delay);
    MakeArrow();
}

void SelfBorderArrowPointer::MakeArrow() {
    // Looked up when the arrow is made rather than in start, so after a delay it also finds a
    // factory registered in the meantime.
    _borderArrowFactor = services::AllServices::Of(GetEngine()).Single<IBorderArrowFactory>();
    if (_borderArrowFactor == nullptr) {
        engine::Log::Error("SelfBorderArrowPointer on " + Owner().Name() + ": no border-arrow factory is registered");
        return;
    }
    _arrow = _borderArrowFactor->CreateArrow();
    if (BorderArrow* arrow = _arrow.Get()) {
        arrow->SetTarget(&GetTransform());
        arrow->_viewInScreen = _isShowInScreen;
    }
}

} // namespace nestwild::ui
