#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// Which UI element a pointer at a screen point lands on. Only elements whose
// Image has the hit flag take the pointer, and only while every group above
// them is interactable; the topmost wins: the higher canvas sort order, then the
// later sibling (drawn later, so on top), a child over its parent.
class UiPicker {
public:
    // Null when no UI element takes the point: the press belongs to the world.
    static SceneObject* Pick(Vector2 screenPoint);
};

} // namespace engine
