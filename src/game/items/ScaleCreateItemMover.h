#pragma once

#include "items/ItemMover.h"

#include "engine/math/Curve.h"
#include "engine/routines/Routine.h"

namespace nestwild::items {

// Grows a new item out of nothing in its slot: it sits in the slot at scale zero
// at once and counts as arrived only when it has grown to full size.
class ScaleCreateItemMover : public ItemMover {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void Move(Item& item, ItemSlot& slot) override;

protected:
    // Cut short, the item is grown at once and arrives.
    void Land(Item& item, ItemSlot& slot) override;

private:
    static void Seat(Item& item, ItemSlot& slot);
    engine::Routine Grow(engine::Ref<Item> item, engine::Ref<ItemSlot> slot, float duration);

    float _scaleDuration = 0.0f;
    engine::Curve _scaleCurve;
};

} // namespace nestwild::items
