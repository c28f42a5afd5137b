#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and locks a whole branch of UI at once: its alpha multiplies into every
// element below it, and while it is not interactable nothing below takes the pointer.
class UiGroup : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // The product of the alphas of the enabled groups on `element` and above it.
    static float AlphaOf(const SceneObject& element);
    // False when an enabled group on `element` or above it is not interactable.
    static bool InteractableAt(const SceneObject& element);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
};

} // namespace engine
