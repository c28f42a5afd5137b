/*
 * Moves a slider each update by a fixed share of the distance left to its target, so the easing
 * depends on the frame rate.
 */
#include "ui/SmoothSlider.h"

#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"

namespace nestwild::ui {

void SmoothSlider::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_slider", _slider);
    visitor.Field("_smoothnes", _smoothness);
    visitor.Method("HardSetValue", &SmoothSlider::HardSetValue);
}

void SmoothSlider::OnUpdate() {
    if (_slider && _slider->Value() != _value) {
        // With a smoothness of 0.9, a slider at 0 and a target of 1 goes to 0.1, then 0.19.
        _slider->SetValue(engine::Lerp(_slider->Value(), _value, 1.0f - _smoothness));
    }
}

void SmoothSlider::HardSetValue(float value) {
    if (_slider) {
        // The target moves too, or the next update would ease back to the old one.
        _value = value;
        _slider->SetValue(value);
    }
}

} // namespace nestwild::ui
