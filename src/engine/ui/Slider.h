#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

// A value between a minimum and a maximum (progress bars, upgrade levels). The
// value is kept within the range, also when the range moves under it: lowering
// the maximum pulls the value down with it.
class Slider : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Within [min, max] whatever was authored; a maximum below the minimum counts as the minimum.
    float Value() const;
    // 0 at the minimum, 1 at the maximum; 0 for an empty range.
    float NormalizedValue() const;

    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetValue(float value);

    // Raised with the new value whenever it changes, by a set or by the range moving.
    Event<float> ValueChanged{"ValueChanged"};

private:
    float Clamped(float value) const;
    // Keeps `value` within the range; `previous` is what readers saw before the change.
    void Store(float value, float previous);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};

} // namespace engine
