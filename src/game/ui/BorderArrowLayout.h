#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace nestwild::ui {

// Where an arrow's pivot goes for a target's screen point. The screen values are
// fixed when the arrow is made, so a frame costs a few multiplications.
class BorderArrowLayout {
public:
    enum class Kind { BORDER, ON_TARGET, PARKED };

    struct Placement {
        Kind kind = Kind::PARKED;
        // In the container's local space: pixels divided by the container's scale.
        engine::Vector3 localPosition{};
        // From the screen centre toward the target, in the screen plane; zero when parked.
        engine::Vector3 direction{};
    };

    BorderArrowLayout() = default;
    BorderArrowLayout(float screenWidth, float screenHeight, float borderOffset);

    // `screenPoint` as the camera projects it: pixels, z the depth (negative behind).
    // On screen the arrow sits on the target when `viewInScreen` asks for it, unless
    // the target is within `centerOffZone` of the centre (as a fraction of the
    // squared half usable width); otherwise it is parked far off screen.
    Placement Place(engine::Vector3 screenPoint, bool viewInScreen, float centerOffZone,
                    engine::Vector2 containerScale) const;

    float ScreenXh() const { return _screenXh; }
    float ScreenYh() const { return _screenYh; }
    float ScreenTangent() const { return _screenTangent; }
    engine::Vector2 Center() const { return _center; }

private:
    engine::Vector2 BorderPoint(engine::Vector2 rel) const;
    engine::Vector3 ToLocal(engine::Vector2 relPoint, engine::Vector2 containerScale) const;

    float _screenXh = 0.0f;
    float _screenYh = 0.0f;
    float _screenTangent = 0.0f;
    engine::Vector2 _center{};
};

} // namespace nestwild::ui
