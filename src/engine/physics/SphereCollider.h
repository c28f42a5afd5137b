#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's centre. Its radius may change at run time (a
// zone that shrinks to nothing); at zero the sphere leaves the world until it grows.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Reflect(FieldVisitor& visitor) override;

protected:
    void DescribeShape(ColliderShape& shape, const glm::vec3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
