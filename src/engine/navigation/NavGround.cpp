/*
 * Hands the box size to a field visitor and derives the world box on each call.
 */
#include "engine/navigation/NavGround.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void NavGround::Reflect(FieldVisitor& visitor) {
    visitor.Field("size", _size);
}

NavBox NavGround::WorldBox() const {
    return NavBox::FromTransform(GetTransform(), _size);
}

} // namespace engine
