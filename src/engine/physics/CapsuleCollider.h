#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (`direction` 0, 1, 2 = x, y, z): `height` is its
// full length, caps included, so a height below twice the radius is a sphere.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int direction);

    void Reflect(FieldVisitor& visitor) override;

protected:
    void DescribeShape(ColliderShape& shape, const glm::vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
