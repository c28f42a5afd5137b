#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace nestwild::ui {

class ShowNHide;

// Switches a body of content on and off with delays, animating the change either
// through the animators' "IsOpen" or through a show/hide component. Machines show
// their open and built forms with it. The last request wins: a new one stops the
// routine of the one before.
class SceneObjectAnimatedActivator : public engine::Component {
public:
    static constexpr std::string_view AnimatorOpenBoolKey = "IsOpen";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

    void Activate();
    void Deactivate();

private:
    engine::Routine ActivateRoutine();
    engine::Routine DeactivateRoutine();
    void SetAnimatorsOpen(bool open);
    void Restart(engine::Routine (SceneObjectAnimatedActivator::*routine)());

    engine::Ref<engine::SceneObject> _body;
    float _openDelay = 0.0f;
    float _closeDelay = 0.0f;
    float _closeAnimDuration = 0.0f;
    std::vector<engine::Ref<engine::Animator>> _animators;
    bool _isScriptAnimation = false;
    engine::Ref<ShowNHide> _appearing;
    engine::RoutineHandle _routine;
};

} // namespace nestwild::ui
