#include "machines/PlayerTable.h"

#include "machines/Machine.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::machines {

void PlayerTable::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_cameraObject", _cameraObject);
    visitor.Field("_initViewDuration", _initViewDuration);
}

void PlayerTable::OnStart() {
    StartRoutine(&PlayerTable::Arm);
    // Tied to this component's lifetime: a view destroyed before its machine
    // must not be called by the machine's next creation.
    Listen(_machine->CreateMachineEvent,
           [this](Machine& /*machine*/) { StartRoutine(&PlayerTable::ViewAfterCreation); });
}

engine::Routine PlayerTable::Arm() {
    co_await engine::Seconds(ArmDelay);
    _flag1 = true;
}

// The flag is read when the view is due, not at the creation: a creation two
// seconds after start is shown, one a second after start is not.
engine::Routine PlayerTable::ViewAfterCreation() {
    co_await engine::Seconds(ViewDelay);
    if (!_flag1) {
        co_return;
    }
    _cameraObject->SetActive(true);
    co_await engine::Seconds(_initViewDuration);
    _cameraObject->SetActive(false);
}

} // namespace nestwild::machines
