#include "engine/render/Shape.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void Shape::Reflect(FieldVisitor& visitor) {
    visitor.Field("primitive", _primitive);
    visitor.Field("color", _color);
    visitor.Field("size", _size);
    visitor.Field("offset", _offset);
}

} // namespace engine
