#include "machines/MachinePreview.h"

#include "machines/Machine.h"
#include "machines/MachineActions.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"
#include "engine/ui/Joystick.h"

namespace nestwild::machines {

void MachinePreview::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_camera", _camera);
    visitor.Field("_previewAction", _previewAction);
    visitor.Field("_previewDelay", _previewDelay);
    visitor.Field("_previewDuration", _previewDuration);
}

void MachinePreview::OnCreate() {
    _joystick = engine::FindFirst<engine::Joystick>();
    if (engine::Event<Machine&>* trigger = MachineActions::EventOf(*_machine, _previewAction)) {
        Listen(*trigger, [this](Machine& /*machine*/) {
            if (_waitAction) {
                Preview(_previewDelay, _previewDuration);
            }
        });
    }
}

void MachinePreview::OnStart() {
    StartRoutine(&MachinePreview::WaitInitDelay);
}

engine::Routine MachinePreview::WaitInitDelay() {
    co_await engine::Seconds(InitDelay);
    _waitAction = true;
}

void MachinePreview::Preview(float delay, float duration) {
    StartRoutine(&MachinePreview::PreviewRoutine, delay, duration);
}

engine::Routine MachinePreview::PreviewRoutine(float delay, float duration) {
    SetJoystickActive(false);
    co_await engine::Seconds(delay);
    _camera->SetActive(true);
    co_await engine::Seconds(duration);
    _camera->SetActive(false);
    SetJoystickActive(true);
}

// A scene without an on-screen stick (a test bench, a keyboard build) still
// gets its camera view.
void MachinePreview::SetJoystickActive(bool active) {
    if (engine::Joystick* joystick = _joystick.Get()) {
        joystick->Owner().SetActive(active);
    }
}

} // namespace nestwild::machines
