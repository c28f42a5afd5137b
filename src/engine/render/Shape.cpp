#include "engine/render/Shape.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

std::vector<Shape*>& Shape::EnabledList() {
    static std::vector<Shape*> shapes;
    return shapes;
}

const std::vector<Shape*>& Shape::Enabled() {
    return EnabledList();
}

void Shape::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("primitive", _primitive);
    visitor.Field("color", _color);
    visitor.Field("size", _size);
    visitor.Field("offset", _offset);
}

void Shape::OnEnable() {
    EnabledList().push_back(this);
}

void Shape::OnDisable() {
    std::erase(EnabledList(), this);
}

// A shape freed without being disabled (a scene torn down mid-activation) must
// not stay behind in the list for the next frame to draw.
Shape::~Shape() {
    std::erase(EnabledList(), this);
}

} // namespace engine
