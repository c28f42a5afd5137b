#pragma once

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

// Marks a kinematic body: the colliders on this object and below it (down to the
// next Body) move together as one. Only pairs with a body in them are ever tested,
// and the colliders of one body never meet each other.
class Body : public Component {
public:
    ~Body() override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr;
};

} // namespace engine
