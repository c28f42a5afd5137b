#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace engine {

class Engine;
class SceneObject;

// The developer's window onto the running scene (dev mode only): the hierarchy of
// every root, and for the chosen object its active flag, its transform and each
// component's reflected fields, edited live through the same reflection the
// scene files use. Shown and hidden with a key; drawn with ImGui inside the frame.
class DevSceneBrowser {
public:
    static constexpr Key ToggleKey = Key::F1;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void Toggle() { _visible = !_visible; }

    // Inside an open ImGui frame.
    void Draw(Engine& engine);

private:
    void DrawTree(SceneObject& object);
    void DrawSelection(SceneObject& object);

    bool _visible = false;
    Ref<SceneObject> _selected;
};

} // namespace engine
