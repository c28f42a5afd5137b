#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class SaveableVariable;

namespace engine {
class SceneObject;
}

namespace Internal::GameLogic::Machines::Common::Scripts {
class Machine;
}

// Shows an object (an upgrade sign, say) only while its machine is built and at
// least one of its level variables is below its maximum. Without a machine it
// follows the variables alone; without variables there is never anything left
// to upgrade.
class ByMachineStatusActivator : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    bool IsActive() const { return _isActive; }

private:
    using Machine = Internal::GameLogic::Machines::Common::Scripts::Machine;

    void Refresh();
    bool AreAllUpgraded() const;
    bool IsWaitingForMachine() const;

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _activatedObject;
    std::vector<engine::Ref<SaveableVariable>> _saveableVariables;
    // Starts false: the object is expected to be authored switched off.
    bool _isActive = false;
};
