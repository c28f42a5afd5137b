#pragma once

#include "machines/MachineActionType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/SubscriptionBag.h"

#include <vector>

namespace engine {
class Collider;
}

namespace nestwild::machines {

class Machine;

// Opens or builds a list of machines the first time the hero walks into its
// volume after a scene load. The machines keep their own state, so nothing is
// stored here: after a restart the zone is armed again, and walking in again
// replays the list on machines that already took it.
class TriggerMachinesActivator : public engine::Component {
public:
    // One step of a list: what to do to which machine.
    struct MachineAndAction {
        engine::Ref<Machine> machine;
        MachineActionType actionType = MachineActionType::NONE;

        void Reflect(engine::FieldVisitor& visitor);
    };

    // Runs the steps in list order, checking no machine's state. A step whose
    // machine is missing is skipped with an error line naming `activator`.
    static void Execute(const std::vector<MachineAndAction>& machines, const engine::Component& activator);

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    void OnEntered(engine::Collider& other);

    std::vector<MachineAndAction> _machines;
    engine::SubscriptionBag _disposables;
};

} // namespace nestwild::machines
