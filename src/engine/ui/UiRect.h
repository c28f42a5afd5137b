#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiQuad.h"

namespace engine {

// The rectangle of a UI element: its size (pixels in a screen-space canvas,
// world units in a world-space one) around its object's position, placed by the
// pivot (0, 0 the lower left corner, 1, 1 the upper right).
class UiRect : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    // Where it is on the screen now, for drawing and hit tests.
    UiQuad ScreenQuad() const;

private:
    Vector2 _size{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
};

} // namespace engine
