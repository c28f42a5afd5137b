#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace nestwild::ui {

// How panels, icons and machine forms appear and disappear. `IsMomentum` true
// means at once; false animates over the authored time along the authored
// curve. Both answer how many seconds the caller may wait for the change.
class ShowNHide : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    virtual float Show(bool IsMomentum) = 0;
    virtual float Hide(bool IsMomentum) = 0;

protected:
    float _showTime = 0.0f;
    float _hideTime = 0.0f;
    // From the elapsed share of the duration (0 to 1, a little over on the last
    // frame) to the share of the change.
    engine::Curve _moveCurve;
    // Only the sliding variant keeps track of being shown or hidden.
    bool _isHidden = false;
};

} // namespace nestwild::ui
