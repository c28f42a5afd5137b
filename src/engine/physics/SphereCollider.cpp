/*
 * Sizes a sphere from its radius and the given scale for the shape description, and calls
 * ShapeChanged when the radius really changes.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (radius == _radius) {
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("radius", _radius);
}

void SphereCollider::DescribeShape(ColliderShape& shape, const glm::vec3& scale) const {
    shape.kind = ColliderShape::Kind::SPHERE;
    // A sphere stays round: the largest scale component sizes it.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    shape.radius = _radius * largest;
    // Written as a negated comparison so that a NaN radius counts as degenerate, like zero or a
    // negative one.
    shape.degenerate = !(shape.radius > 0.0f);
}

} // namespace engine
