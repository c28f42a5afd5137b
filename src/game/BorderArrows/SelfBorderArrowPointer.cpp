/*
 * Gives its object one border arrow. Start makes it at once or through a routine that waits first;
 * both paths end in MakeArrow, which asks the factory service for it. Destroying this component
 * destroys the arrow's object as well.
 */
#include "BorderArrows/SelfBorderArrowPointer.h"

#include "BorderArrows/BorderArrow.h"
#include "BorderArrows/IBorderArrowFactory.h"
#include "Infrastructure/Services/AllServices.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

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
    // Empty when no arrow was made, for instance because the delay had not run out or no factory
    // was registered.
    if (BorderArrows::BorderArrow* arrow = _arrow.Get()) {
        engine::Destroy(arrow->Owner());
    }
}

engine::Routine SelfBorderArrowPointer::MakeArrowAfterDelay() {
    co_await engine::Seconds(_delay);
    MakeArrow();
}

void SelfBorderArrowPointer::MakeArrow() {
    // Looked up only when the arrow is due, so a factory registered during the delay is still
    // found.
    _borderArrowFactor = AllServices::Container().Single<IBorderArrowFactory>();
    if (_borderArrowFactor == nullptr) {
        engine::Log::Error("SelfBorderArrowPointer on " + Owner().Name() + ": no border-arrow factory is registered");
        return;
    }
    _arrow = _borderArrowFactor->CreateArrow();
    if (BorderArrows::BorderArrow* arrow = _arrow.Get()) {
        // The arrow receives the address of this object's transform, so it must not outlast this
        // object; OnDestroy sees to that.
        arrow->SetTarget(&GetTransform());
        arrow->_viewInScreen = _isShowInScreen;
    }
}
