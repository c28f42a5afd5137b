/*
 * Runs its machine list on the first state change heard after a short wait. Start launches a
 * routine that counts frames and then subscribes; the handler ends that subscription and passes
 * the list to TriggerMachinesActivator::Execute.
 */
#include "machines/StateChangerMachineActivator.h"

#include "services/StateChanger.h"

#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::machines {

void StateChangerMachineActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machines", _machines);
    visitor.Field("_huntChanger", _huntChanger);
}

void StateChangerMachineActivator::OnStart() {
    StartRoutine(&StateChangerMachineActivator::SubscribeLater);
}

engine::Routine StateChangerMachineActivator::SubscribeLater() {
    for (int frame = 0; frame < SubscribeDelayFrames; ++frame) {
        co_await engine::NextFrame();
    }
    _stateChanged = _huntChanger->StateChangedAction.Subscribe([this](bool /*isActive*/) { OnStateChanged(); });
}

void StateChangerMachineActivator::OnStateChanged() {
    // A member subscription outlives a Destroy call until the component is freed.
    if (IsDestroying()) {
        return;
    }
    // Dropped before the list runs, so a state change set off by one of the machines cannot run it
    // again.
    _stateChanged.Dispose();
    TriggerMachinesActivator::Execute(_machines, *this);
}

} // namespace nestwild::machines
