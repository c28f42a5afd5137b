/*
 * Works out once, at construction, where a picture sits centred in a target, then maps target
 * points back through that same rectangle.
 */
#include "engine/platform/ViewportFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ViewportFit::ViewportFit(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight)
    : _pictureWidth(std::max(pictureWidth, 1)), _pictureHeight(std::max(pictureHeight, 1)),
      _targetWidth(std::max(targetWidth, 0)), _targetHeight(std::max(targetHeight, 0)) {
    // The smaller ratio is the one that fits both ways: 1920x1080 in a 1280x1024 target takes
    // min(0.667, 0.948), giving 1280x720 at x 0, y 152.
    const double scale = std::min(static_cast<double>(_targetWidth) / _pictureWidth,
                                  static_cast<double>(_targetHeight) / _pictureHeight);
    _width = static_cast<int>(std::lround(_pictureWidth * scale));
    _height = static_cast<int>(std::lround(_pictureHeight * scale));
    _x = (_targetWidth - _width) / 2;
    _y = (_targetHeight - _height) / 2;
}

PicturePoint ViewportFit::ToPicture(float fractionX, float fractionY) const {
    if (_width <= 0 || _height <= 0) {
        // A minimised window shows nothing, so nothing can be under the pointer.
        return {-1.0f, -1.0f};
    }
    const double targetX = static_cast<double>(fractionX) * _targetWidth;
    // The fraction runs down from the top but _y counts up from the bottom, so flip before taking
    // off the bar.
    const double targetYFromBottom = (1.0 - static_cast<double>(fractionY)) * _targetHeight;
    const double x = (targetX - _x) * _pictureWidth / _width;
    const double y = (targetYFromBottom - _y) * _pictureHeight / _height;
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace engine
