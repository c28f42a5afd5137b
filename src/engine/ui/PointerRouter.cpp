/*
 * Turns the frame's pointer state into presses, drags and releases. Press offers the point to the
 * UI first and falls through to joysticks and the world only if no element takes it. It remembers
 * its targets in Refs, which Release later reads and empties, so objects destroyed in between are
 * skipped.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiPicker.h"

#include <utility>

namespace engine {

void PointerRouter::PointerEvents() {
    const Vector2 point = Input::PointerPosition();
    const bool down = Input::PointerDown();
    const bool up = Input::PointerUp();
    const bool held = Input::PointerHeld();
    if (down && up && held) {
        // Lifted and pressed again between two frames: the old press ends first.
        Release(point);
        Press(point);
        return;
    }
    if (down) {
        Press(point);
    }
    // Follows the press, so a stick begun this frame is also dragged this frame.
    if (held && _pressing) {
        for (Joystick* stick : Joystick::Enabled()) {
            stick->DragTo(point);
        }
    }
    if (up) {
        // A tap that went down and up between two frames is pressed above, then released here.
        Release(point);
    }
}

void PointerRouter::Press(Vector2 point) {
    _pressing = true;
    if (SceneObject* element = UiPicker::Pick(point)) {
        _pressedElement = element;
        // The search goes upwards, so pressing an image or text inside a button presses the
        // button. An element without a usable button still swallows the press.
        Button* button = element->GetInParents<Button>();
        if (button != nullptr && button->IsInteractable()) {
            _pressedButton = button;
        }
        return;
    }
    for (Joystick* stick : Joystick::Enabled()) {
        if (stick->IsActiveAndEnabled()) {
            stick->Begin(point);
        }
    }
    PressWorld(point);
}

void PointerRouter::PressWorld(Vector2 point) {
    const Camera* camera = Camera::Main();
    // Calling an empty std::function would throw, so without a ray target the world simply gets no
    // press.
    if (!_rayTarget.raycast || camera == nullptr) {
        return;
    }
    const Camera::Ray ray = camera->ScreenRay(point.x, point.y);
    // The ray starts on the near plane, so its length is far minus near: 1000 - 0.3 = 999.7 with
    // the default clips.
    SceneObject* hit =
        _rayTarget.raycast(ray.origin, ray.direction, camera->FarClip() - camera->NearClip(), Layers::Raycast());
    if (hit == nullptr || hit->IsDestroying() || !hit->ActiveInTree()) {
        return;
    }
    // A hook may add, remove or destroy components of the object: hold Refs.
    std::vector<Ref<Component>> targets;
    for (const auto& component : hit->Components()) {
        targets.emplace_back(component.get());
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Noted before the hook runs, and only for components that were active, so a release
        // reaches just those that were told of the press.
        _pressedComponents.push_back(target);
        RunHook(*component, "OnPointerPressed", [component] { component->OnPointerPressed(); });
    }
}

void PointerRouter::Release(Vector2 point) {
    // A release without a preceding press does nothing.
    if (!_pressing) {
        return;
    }
    _pressing = false;
    for (Joystick* stick : Joystick::Enabled()) {
        if (stick->IsHeld()) {
            stick->End();
        }
    }
    _pressedElement = nullptr;
    // Moved into a local first, so the router's own state is already empty when the click's
    // listeners run.
    const Ref<Button> pressedButton = std::exchange(_pressedButton, Ref<Button>{});
    if (Button* button = pressedButton.Get()) {
        SceneObject* element = UiPicker::Pick(point);
        // Compares buttons rather than elements: pressing a button's icon and releasing on its
        // text still clicks. Click() checks interactability again, so a button locked meanwhile
        // stays silent.
        if (element != nullptr && element->GetInParents<Button>() == button) {
            RunHook(*button, "OnClick", [button] { button->Click(); });
        }
    }
    const std::vector<Ref<Component>> pressed = std::exchange(_pressedComponents, {});
    for (const Ref<Component>& target : pressed) {
        Component* component = target.Get();
        // Checked per target just before its hook, since a click or an earlier hook may have
        // destroyed or disabled it.
        if (component != nullptr && component->IsActiveAndEnabled()) {
            RunHook(*component, "OnPointerReleased", [component] { component->OnPointerReleased(); });
        }
    }
}

} // namespace engine
