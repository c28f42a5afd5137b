/*
 * Works out what the groups around an element do to it. Both static queries walk from the element
 * up to the root on each call and store nothing, so a changed group counts at the next query.
 */
#include "engine/ui/UiGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

void UiGroup::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("alpha", _alpha);
    visitor.Field("interactable", _interactable);
}

void UiGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float UiGroup::AlphaOf(const SceneObject& element) {
    float alpha = 1.0f;
    for (const SceneObject* object = &element; object != nullptr; object = object->Parent()) {
        for (const UiGroup* group : object->GetAll<UiGroup>()) {
            if (group->Enabled()) {
                // Clamped again because Reflect hands out _alpha directly, past SetAlpha. Groups
                // multiply: 0.5 on a panel inside another at 0.5 gives 0.25.
                alpha *= std::clamp(group->_alpha, 0.0f, 1.0f);
            }
        }
    }
    return alpha;
}

bool UiGroup::InteractableAt(const SceneObject& element) {
    for (const SceneObject* object = &element; object != nullptr; object = object->Parent()) {
        for (const UiGroup* group : object->GetAll<UiGroup>()) {
            if (group->Enabled() && !group->_interactable) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
