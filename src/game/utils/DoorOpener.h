#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace nestwild::utils {

class Door;

// A trigger volume that keeps its door open while anything stands in it. Objects
// count once however many colliders they have, and the first of those to leave
// takes the object out. An object destroyed inside never reports leaving, so
// the opener lets it go itself; otherwise the door would stay open for good.
class DoorOpener : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
    void OnUpdate() override;

private:
    void CloseIfEmpty();

    engine::Ref<Door> _door;
    std::vector<engine::Ref<engine::SceneObject>> _objects;
};

} // namespace nestwild::utils
