#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace nestwild::machines {

class Machine;

// Gives a built element its collider only once it is built: the collider object
// is authored switched off and comes on with the machine's creation (again at
// every start of a built machine, through its replay).
class SmoothCreateCollider : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

private:
    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _colliderObject;
};

} // namespace nestwild::machines
