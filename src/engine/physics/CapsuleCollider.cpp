#include "engine/physics/CapsuleCollider.h"

#include "engine/data/FieldVisitor.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("radius", _radius);
    visitor.Field("height", _height);
    visitor.Field("direction", _direction);
}

void CapsuleCollider::DescribeShape(ColliderShape& shape, const glm::vec3& scale) const {
    shape.kind = ColliderShape::Kind::CAPSULE;
    // An authored direction outside 0..2 falls back to the default upright capsule.
    const int axis = _direction >= 0 && _direction <= 2 ? _direction : 1;
    const glm::vec3 size = glm::abs(scale);
    // The caps stay round: the larger of the two cross-axis scales sizes the radius.
    const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    shape.axis = axis;
    shape.radius = _radius * across;
    shape.halfLength = std::max(0.0f, _height * size[axis] * 0.5f - shape.radius);
    shape.degenerate = !(shape.radius > 0.0f);
}

} // namespace engine
