#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneObject;
}

namespace nestwild::machines {

class Machine;

// A camera view a few seconds after a machine is built in play. Creations in the
// first seconds after start (the machine's own start replay among them) show
// nothing.
class PlayerTable : public engine::Component {
public:
    // Seconds after start before a creation may show the view.
    static constexpr float ArmDelay = 5.0f;
    // Seconds between a creation and its view.
    static constexpr float ViewDelay = 3.0f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

private:
    engine::Routine Arm();
    engine::Routine ViewAfterCreation();

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _cameraObject;
    float _initViewDuration = 0.0f;
    bool _flag1 = false;
};

} // namespace nestwild::machines
