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
    _joystick = engine::FindFirst<engine::Joystick>(GetEngine());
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

void MachinePreview::OnDisable() {
    // Deactivation and destruction stop the routine before it gives the stick
    // back; the hero must never be left unable to move.
    if (_isPreviewing) {
        EndPreview();
    }
}

engine::Routine MachinePreview::PreviewRoutine(float delay, float duration) {
    _isPreviewing = true;
    SetJoystickActive(false);
    co_await engine::Seconds(delay);
    SetCameraActive(true);
    co_await engine::Seconds(duration);
    EndPreview();
}

void MachinePreview::EndPreview() {
    _isPreviewing = false;
    SetCameraActive(false);
    SetJoystickActive(true);
}

// The camera may belong to the machine and go with it.
void MachinePreview::SetCameraActive(bool active) {
    if (engine::SceneObject* camera = _camera.Get()) {
        camera->SetActive(active);
    }
}

// A scene without an on-screen stick (a test bench, a keyboard build) still
// gets its camera view.
void MachinePreview::SetJoystickActive(bool active) {
    if (engine::Joystick* joystick = _joystick.Get()) {
        joystick->Owner().SetActive(active);
    }
}

} // namespace nestwild::machines
