#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace nestwild::ui {

// A slider that eases toward its value every frame: `_smoothnes` 0 jumps at
// once, values near 1 ease slowly.
class SmoothSlider : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnUpdate() override;

    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    // Target and slider at once, with no easing.
    void HardSetValue(float value);

private:
    engine::Ref<engine::Slider> _slider;
    float _smoothness = 0.0f;
    float _value = 0.0f;
};

} // namespace nestwild::ui
