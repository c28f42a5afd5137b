#pragma once

namespace engine {

// A point on the picture, in its pixels from the lower left.
struct PicturePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Where a picture of a fixed size (the logical screen) goes inside a target of
// another size (the window): scaled as large as fits with its aspect kept,
// centred, the rest left as bars. Also maps a point on the target back onto the
// picture, which is how a click in the window becomes a logical screen point.
class ViewportFit {
public:
    ViewportFit(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight);

    // The picture's rectangle on the target, in target pixels from the lower
    // left (as glViewport and glBlitFramebuffer take it).
    int X() const { return _x; }
    int Y() const { return _y; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // A point given as a fraction of the target from its upper left corner, as
    // picture pixels from the picture's lower left. Points on the bars land
    // outside the picture (below 0 or past its size): a press there misses the UI.
    PicturePoint ToPicture(float fractionX, float fractionY) const;

private:
    int _pictureWidth;
    int _pictureHeight;
    int _targetWidth;
    int _targetHeight;
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
