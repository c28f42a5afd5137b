#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

#include <glm/vec3.hpp>

#include <cstddef>

namespace engine {

class PhysicsWorld;

// A volume of the collision world. It joins the world while it is enabled on an
// active object and leaves it when disabled, deactivated or destroyed; its layer
// is its object's layer. A trigger reports the colliders it meets; two colliders
// meet only if at least one of them belongs to a Body.
class Collider : public Component {
public:
    ~Collider() override;

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // This collider's volume as it stands now in the world.
    ColliderShape WorldShape() const;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Fills kind and size for the object's lossy scale (components may be negative).
    virtual void DescribeShape(ColliderShape& shape, const glm::vec3& scale) const = 0;
    // A size field changed: the world rebuilds the shape at its next synchronisation.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    PhysicsWorld* _world = nullptr;
    std::size_t _worldSlot = 0;
};

} // namespace engine
