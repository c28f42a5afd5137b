#include "engine/physics/BoxCollider.h"

#include "engine/data/FieldVisitor.h"

#include <glm/common.hpp>

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("size", _size);
}

void BoxCollider::DescribeShape(ColliderShape& shape, const glm::vec3& scale) const {
    shape.kind = ColliderShape::Kind::BOX;
    // A flat box (one edge of zero length) still stops things, as a floor plate does.
    shape.halfExtents = glm::abs(_size * scale) * 0.5f;
}

} // namespace engine
