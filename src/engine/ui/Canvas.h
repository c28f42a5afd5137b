#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

// The root of a UI tree. In a screen-space canvas an element's world position is
// in screen pixels; in a world-space canvas (labels over zones, icons over
// visitors) its children are in world units and are seen through the main camera.
// Canvases with a higher sort order draw over, and take the pointer before, lower ones.
class Canvas : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    bool ScreenSpace() const { return _screenSpace; }
    void SetScreenSpace(bool screenSpace) { _screenSpace = screenSpace; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }

    // The canvas an element belongs to: the nearest one on it or above it; null when none.
    static Canvas* Of(const SceneObject& element);
    // Enabled canvases that are not inside another canvas, in draw order: lowest
    // sort order first, ties in the order they were enabled.
    static std::vector<Canvas*> InDrawOrder();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Canvas*>& Enabled();

    bool _screenSpace = true;
    int _sortOrder = 0;
};

} // namespace engine
