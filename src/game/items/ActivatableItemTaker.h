#pragma once

#include "items/ItemTaker.h"

namespace nestwild::items {

// A taker that a scene binding switches on: it refuses every item from its
// creation until Activate().
class ActivatableItemTaker : public ItemTaker {
public:
    bool IsActivated() const { return _isActive; }
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

    bool TryTakeItem(Item& item) override;

    void OnCreate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    bool _isActive = true;
};

} // namespace nestwild::items
