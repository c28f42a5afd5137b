#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace nestwild::services {
class SaveableVariable;
} // namespace nestwild::services

namespace nestwild::machines {

class Machine;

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
    void Refresh();
    bool AreAllUpgraded() const;
    bool IsWaitingForMachine() const;

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _activatedObject;
    std::vector<engine::Ref<services::SaveableVariable>> _saveableVariables;
    // Starts false: the object is expected to be authored switched off.
    bool _isActive = false;
};

} // namespace nestwild::machines
