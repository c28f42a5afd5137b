#pragma once

#include "machines/MachineActionType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace nestwild::machines {

class Machine;

// Removes an object (a fence, a tutorial sign) once its machine opens or is
// built, and itself with it. It listens from creation on, so the machine's start
// replay removes the object again at every start after that.
class DestroyOnMachineEvent : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

private:
    void OnMachineEvent();

    engine::Ref<Machine> _machine;
    MachineActionType _triggerAction = MachineActionType::NONE;
    engine::Ref<engine::SceneObject> _objectToDestroy;
};

} // namespace nestwild::machines
