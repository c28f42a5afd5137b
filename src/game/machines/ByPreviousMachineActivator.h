#pragma once

#include "machines/MachineActionType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::machines {

class Machine;

// One link of the park's unfolding: when the previous machine opens or is built,
// the activated machine is opened or built unless it is already there. It
// listens from creation on, so it also hears the previous machine's start
// replay and brings a later machine up to date at every start.
class ByPreviousMachineActivator : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

private:
    void OnPreviousMachineEvent();

    engine::Ref<Machine> _previousMachine;
    MachineActionType _triggerAction = MachineActionType::NONE;
    engine::Ref<Machine> _activatedMachine;
    MachineActionType _resultAction = MachineActionType::NONE;
};

} // namespace nestwild::machines
