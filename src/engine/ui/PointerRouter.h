#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerRayTarget.h"

#include <utility>
#include <vector>

namespace engine {

class Button;
class Component;
class SceneObject;

// Step 3: where the primary pointer's press and release go. A press lands on the
// topmost UI element that takes the pointer (see UiPicker); a button clicks when
// the release is over that same button again. A press no UI element takes starts
// the joysticks and goes down the main camera's ray to the first collider's
// object, whose components get OnPointerPressed; OnPointerReleased later goes to
// exactly those components, wherever the pointer is lifted.
class PointerRouter : public EngineSystem {
public:
    void SetRayTarget(PointerRayTarget target) { _rayTarget = std::move(target); }

    void PointerEvents() override;

    // The UI element holding the current press; null when the press went to the
    // world or the pointer is up.
    SceneObject* PressedElement() const { return _pressedElement.Get(); }

private:
    void Press(Vector2 point);
    void PressWorld(Vector2 point);
    void Release(Vector2 point);

    PointerRayTarget _rayTarget;
    bool _pressing = false;
    Ref<SceneObject> _pressedElement;
    Ref<Button> _pressedButton;
    std::vector<Ref<Component>> _pressedComponents;
};

} // namespace engine
