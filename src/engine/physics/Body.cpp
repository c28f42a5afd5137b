#include "engine/physics/Body.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Body::~Body() {
    // A safety net: the object is going away, so its colliders are going too.
    if (_world != nullptr) {
        _world->RemoveBody(*this, false);
    }
}

// A body counts from its creation to its destruction, whatever its enabled flag:
// it is a marker, and a carrier whose body flickered would lose and regain every
// trigger it stands in.
void Body::OnCreate() {
    if (_world == nullptr) {
        if (auto* world = GetEngine().FindSystem<PhysicsWorld>()) {
            _world = world;
            world->AddBody(*this);
        }
    }
}

void Body::OnDestroy() {
    if (_world != nullptr) {
        // An object going as a whole takes its colliders along: they need no new body.
        _world->RemoveBody(*this, !Owner().IsDestroying());
        _world = nullptr;
    }
}

} // namespace engine
