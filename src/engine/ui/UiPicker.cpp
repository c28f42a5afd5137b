/*
 * Finds the topmost UI element under a screen point. Pick goes through the root canvases from the
 * front one back, and PickIn searches each tree depth first, so the first hit is the one drawn
 * last.
 */
#include "engine/ui/UiPicker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

bool LocksBranch(const SceneObject& object) {
    for (const UiGroup* group : object.GetAll<UiGroup>()) {
        if (group->Enabled() && !group->Interactable()) {
            return true;
        }
    }
    return false;
}

bool TakesPointer(const SceneObject& object, Vector2 point) {
    const Image* image = object.Get<Image>();
    // An image that is no raycast target lets the point through to whatever lies beneath it.
    if (image == nullptr || !image->RaycastTarget() || !image->IsActiveAndEnabled()) {
        return false;
    }
    const UiRect* rect = object.Get<UiRect>();
    return rect != nullptr && rect->ScreenQuad().Contains(point);
}

// Reverse draw order: the last child first, and each child before its parent.
SceneObject* PickIn(SceneObject& object, Vector2 point) {
    // Leaves out the whole branch, children included, so a press can fall through a locked panel
    // to what is behind it.
    if (!object.ActiveInTree() || object.IsDestroying() || LocksBranch(object)) {
        return nullptr;
    }
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (SceneObject* hit = PickIn(object.Child(i), point)) {
            return hit;
        }
    }
    // The object's own rectangle is tested only here, after its children, so a child reaching
    // outside its parent can still be hit.
    return TakesPointer(object, point) ? &object : nullptr;
}

bool LockedAbove(const SceneObject& root) {
    // Starts at the parent, since PickIn checks the root itself.
    for (const SceneObject* object = root.Parent(); object != nullptr; object = object->Parent()) {
        if (LocksBranch(*object)) {
            return true;
        }
    }
    return false;
}

} // namespace

SceneObject* UiPicker::Pick(Vector2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        SceneObject& root = (*it)->Owner();
        if (LockedAbove(root)) {
            continue;
        }
        if (SceneObject* hit = PickIn(root, screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace engine
