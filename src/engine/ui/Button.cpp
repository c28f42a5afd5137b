#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/UiGroup.h"

namespace engine {

void Button::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("interactable", _interactable);
    visitor.Field("onClick", _onClick);
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && UiGroup::InteractableAt(Owner());
}

void Button::AddListener(std::function<void()> listener) {
    _listeners.Add(OnClick.Subscribe(std::move(listener)));
}

bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    // A call may destroy or switch off this very button; the listeners still hear
    // the click it made (a destroyed button is only freed in step 10).
    _onClick.Invoke();
    OnClick.Raise();
    return true;
}

} // namespace engine
