#include "engine/ui/WorldSprite.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

void WorldSprite::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("color", _color);
    visitor.Field("size", _size);
}

std::array<Vector3, 4> WorldSprite::WorldCorners() const {
    const Vector2 half = _size * 0.5f;
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({-half.x, 0.0f, -half.y}), transform.TransformPoint({half.x, 0.0f, -half.y}),
            transform.TransformPoint({half.x, 0.0f, half.y}), transform.TransformPoint({-half.x, 0.0f, half.y})};
}

} // namespace engine
