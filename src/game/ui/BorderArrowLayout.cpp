#include "ui/BorderArrowLayout.h"

#include <cmath>
#include <limits>

namespace nestwild::ui {

namespace {
// The sign of 0 counts as +1, so a target straight above the centre still gets a side.
float SignOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
} // namespace

BorderArrowLayout::BorderArrowLayout(float screenWidth, float screenHeight, float borderOffset)
    : _screenXh(screenWidth * 0.5f - borderOffset), _screenYh(screenHeight * 0.5f - borderOffset),
      _screenTangent(_screenYh / _screenXh), _center{borderOffset + _screenXh, borderOffset + _screenYh} {}

BorderArrowLayout::Placement BorderArrowLayout::Place(engine::Vector3 screenPoint, bool viewInScreen,
                                                      float centerOffZone, engine::Vector2 containerScale) const {
    engine::Vector2 point{screenPoint.x, screenPoint.y};
    // Behind the camera the projection comes out mirrored, and a mirrored point
    // may well land on the screen. Negating the raw pixel coordinates (not
    // reflecting them through the centre) pushes every such point off screen to
    // the left or below, so a target behind the camera always gets a border arrow
    // and is never shown as if it were in view.
    if (screenPoint.z < 0.0f) {
        point = -point;
    }
    const engine::Vector2 rel = point - _center;

    Placement placement;
    if (std::fabs(rel.x) > _screenXh || std::fabs(rel.y) > _screenYh) {
        placement.kind = Kind::BORDER;
        placement.localPosition = ToLocal(BorderPoint(rel), containerScale);
        placement.direction = {rel.x, rel.y, 0.0f};
        return placement;
    }
    if (viewInScreen && rel.x * rel.x + rel.y * rel.y >= _screenXh * _screenXh * centerOffZone) {
        placement.kind = Kind::ON_TARGET;
        placement.localPosition = ToLocal(rel, containerScale);
        placement.direction = {rel.x, rel.y, 0.0f};
        return placement;
    }
    // Far outside the screen, not divided by the scale: out of sight is all that matters.
    placement.localPosition = {_center.x * 10.0f, _center.y * 10.0f, 0.0f};
    return placement;
}

engine::Vector2 BorderArrowLayout::BorderPoint(engine::Vector2 rel) const {
    const float sx = SignOf(rel.x);
    const float sy = SignOf(rel.y);
    const float slope = rel.x == 0.0f ? std::numeric_limits<float>::max() : std::fabs(rel.y) / std::fabs(rel.x);
    if (slope > _screenTangent) {
        // Steeper than the screen's diagonal: the line leaves through the top or bottom.
        const float y = sy * _screenYh;
        return {sx * std::fabs(y) / slope, y};
    }
    const float x = sx * _screenXh;
    return {x, slope * sy * std::fabs(x)};
}

engine::Vector3 BorderArrowLayout::ToLocal(engine::Vector2 relPoint, engine::Vector2 containerScale) const {
    return {(relPoint.x + _center.x) / containerScale.x, (relPoint.y + _center.y) / containerScale.y, 0.0f};
}

} // namespace nestwild::ui
