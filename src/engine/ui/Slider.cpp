/*
 * Keeps a number inside a movable range and announces changes. The setters go through Store, which
 * compares the clamped result with what Value answered before.
 */
#include "engine/ui/Slider.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

void Slider::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("minValue", _minValue);
    visitor.Field("maxValue", _maxValue);
    visitor.Field("value", _value);
}

float Slider::Clamped(float value) const {
    // std::clamp needs its low bound no higher than its high one; with minimum 5 and maximum 2
    // this answers 5.
    return std::clamp(value, _minValue, std::max(_minValue, _maxValue));
}

float Slider::Value() const {
    return Clamped(_value);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    return range > 0.0f ? (Value() - _minValue) / range : 0.0f;
}

void Slider::Store(float value, float previous) {
    _value = Clamped(value);
    if (_value != previous) {
        ValueChanged.Raise(_value);
    }
}

void Slider::SetMinValue(float minValue) {
    const float before = Value();
    _minValue = minValue;
    Store(before, before);
}

void Slider::SetMaxValue(float maxValue) {
    const float before = Value();
    _maxValue = maxValue;
    // Value 8 in 0..10 with the maximum lowered to 5: Store(8, 8) keeps 5 and raises
    // ValueChanged(5).
    Store(before, before);
}

void Slider::SetValue(float value) {
    Store(value, Value());
}

} // namespace engine
