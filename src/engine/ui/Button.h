#pragma once

#include "engine/core/Component.h"
#include "engine/data/AuthoredCalls.h"
#include "engine/events/Event.h"
#include "engine/events/SubscriptionBag.h"

#include <functional>

namespace engine {

// Clicks when the pointer is pressed on it and released over it again. A click
// makes the authored calls ("onClick"), then raises OnClick.
class Button : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, active and enabled, and not locked by a group above it.
    bool IsInteractable() const;

    Event<> OnClick{"OnClick"};
    // A listener kept until RemoveAllListeners or the button's destruction.
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { _listeners.Clear(); }

    AuthoredCalls& AuthoredOnClick() { return _onClick; }

    // What a click does; nothing while not interactable. True when it clicked.
    bool Click();

private:
    bool _interactable = true;
    AuthoredCalls _onClick;
    SubscriptionBag _listeners;
};

} // namespace engine
