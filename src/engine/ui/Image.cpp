/*
 * Holds how a sprite is drawn, keeping the fill within 0 to 1 and fading the tint by the groups
 * above.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace engine {

void Image::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("sprite", _sprite);
    visitor.Field("color", _color);
    visitor.Field("fillAmount", _fillAmount);
    visitor.Field("fillMethod", _fillMethod);
    visitor.Field("raycastTarget", _raycastTarget);
}

// Authored data may hold any number; the clamp on reading covers it too.
float Image::FillAmount() const {
    return std::clamp(_fillAmount, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Color Image::DrawColor() const {
    engine::Color color = _color;
    // Scales a copy, so _color stays as set: alpha 0.8 under one group at 0.5 draws at 0.4.
    color.a *= UiGroup::AlphaOf(Owner());
    return color;
}

} // namespace engine
