/*
 * Lists a text element's authored fields and works out its faded colour.
 */
#include "engine/ui/Label.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/UiGroup.h"

namespace engine {

void Label::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("text", _text);
    visitor.Field("color", _color);
    visitor.Field("fontSize", _fontSize);
}

Color Label::DrawColor() const {
    engine::Color color = _color;
    // Multiplied into a copy, so the fade does not build up between calls.
    color.a *= UiGroup::AlphaOf(Owner());
    return color;
}

} // namespace engine
