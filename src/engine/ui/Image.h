#pragma once

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

// How a partly filled image is cut: from the left, from the bottom, or as a
// clockwise sweep from the top (cooldown rings, progress pies).
enum class ImageFillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };

template <> struct EnumNames<ImageFillMethod> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "HORIZONTAL", "VERTICAL", "RADIAL"};
};

// A sprite drawn in its element's rectangle, tinted. With the hit flag
// (raycastTarget) it takes the pointer: presses on it never reach the world.
class Image : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    // 0 to 1; what the fill method shows of the sprite.
    float FillAmount() const;
    void SetFillAmount(float amount);
    ImageFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(ImageFillMethod method) { _fillMethod = method; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The colour to draw with: the groups above fade it.
    engine::Color DrawColor() const;

private:
    std::string _sprite;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    float _fillAmount = 1.0f;
    ImageFillMethod _fillMethod = ImageFillMethod::NONE;
    bool _raycastTarget = true;
};

} // namespace engine
