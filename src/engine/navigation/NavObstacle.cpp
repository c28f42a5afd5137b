/*
 * Hands the box size to a field visitor and derives the world box on each call.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void NavObstacle::Reflect(FieldVisitor& visitor) {
    visitor.Field("size", _size);
}

NavBox NavObstacle::WorldBox() const {
    return NavBox::FromTransform(GetTransform(), _size);
}

} // namespace engine
