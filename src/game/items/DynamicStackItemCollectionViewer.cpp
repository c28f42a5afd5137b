/*
 * Restacks the slots of a collection on every update. It walks the items from the head, keeps a
 * running height of the sizes below, and shifts each slot sideways towards the anchor by a curve
 * of that height. Without an anchor the base stands in for it and the stack is straight.
 */
#include "items/DynamicStackItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace nestwild::items {

void DynamicStackItemCollectionViewer::Reflect(engine::FieldVisitor& visitor) {
    SlottedItemCollectionViewer::Reflect(visitor);
    visitor.Field("_upAnchor", _upAnchor);
    visitor.Field("maxHigh", maxHigh);
    visitor.Field("_positionCurve", _positionCurve);
}

void DynamicStackItemCollectionViewer::OnStart() {
    Initialise();
}

void DynamicStackItemCollectionViewer::OnUpdate() {
    const ItemsCollection* collection = Collection();
    if (collection == nullptr) {
        return;
    }
    const glm::vec3 base = GetTransform().Position();
    const glm::vec3 anchor = _upAnchor ? _upAnchor->Position() : base;
    float height = 0.0f;
    for (const engine::Ref<Item>& item : collection->GetEnumerator(false)) {
        if (!item) {
            continue;
        }
        if (ItemSlot* slot = SlotOf(*item)) {
            // The bottom slot reads the curve at 0 even with no height authored
            // (0 / 0 would be no number at all).
            const float ratio = height > 0.0f ? height / maxHigh : 0.0f;
            // With `maxHigh` 4 and a height of 2 the curve is read at 0.5; if it gives 0.25, an
            // anchor 2 units aside moves the slot 0.5.
            const float bend = engine::Clamp01(_positionCurve.Evaluate(ratio));
            slot->Transform().SetPosition(
                {base.x + (anchor.x - base.x) * bend, base.y + height, base.z + (anchor.z - base.z) * bend});
        }
        // Added after placing, so a slot stands on the sizes below it; an item without a slot
        // still takes up its height.
        height += item->Size();
    }
}

} // namespace nestwild::items
