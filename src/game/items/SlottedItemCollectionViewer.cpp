/*
 * Gives each item of a collection a slot of its own. A registered item takes the first free slot,
 * or a new one built to continue the layout, and is then flown or placed there; a removed item
 * empties its slot. The slots themselves record who sits where, so lookups search them by item
 * identity and no separate map has to be kept in step. Initialise must be called by a derived
 * class, as nothing here calls it.
 */
#include "items/SlottedItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemMover.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

#include <string>

namespace nestwild::items {

void SlottedItemCollectionViewer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_itemMover", _itemMover);
    visitor.Field("_slots", _slots);
}

void SlottedItemCollectionViewer::Initialise() {
    if (!_itemsCollection) {
        return;
    }
    Listen(_itemsCollection->ItemRegisteredEvent, [this](Item& item) { OnItemRegistered(item); });
    Listen(_itemsCollection->ItemRemoveEvent, [this](Item& item) { OnItemRemoved(item); });
    // Items already held will raise no registered event for this viewer, so they are seated here.
    for (const engine::Ref<Item>& item : _itemsCollection->GetEnumerator(false)) {
        if (item) {
            TakeFreeSlot(*item).PlaceAtOnce(*item);
        }
    }
}

void SlottedItemCollectionViewer::OnItemRegistered(Item& item) {
    ItemSlot& slot = TakeFreeSlot(item);
    // Assigned before the flight begins, so SlotOf finds the slot while the item is still on its
    // way and a removal in mid-flight can free it.
    slot.SetItem(&item);
    MoveIntoSlot(item, slot);
}

void SlottedItemCollectionViewer::OnItemRemoved(Item& item) {
    // An item without a slot is ignored.
    if (ItemSlot* slot = SlotOf(item)) {
        slot->SetItem(nullptr);
    }
}

ItemSlot* SlottedItemCollectionViewer::SlotOf(const Item& item) const {
    for (const engine::Ref<ItemSlot>& slot : _slots) {
        if (slot && slot->Item() == &item) {
            return slot.Get();
        }
    }
    return nullptr;
}

void SlottedItemCollectionViewer::CollectSeats(std::vector<Seat>& seats) const {
    // Clearing lets a caller pass the same vector on each pass and reuse its storage.
    seats.clear();
    for (const engine::Ref<ItemSlot>& slot : _slots) {
        if (!slot) {
            continue;
        }
        if (const Item* item = slot->Item()) {
            seats.push_back({item, slot.Get()});
        }
    }
}

ItemSlot* SlottedItemCollectionViewer::SeatOf(const std::vector<Seat>& seats, const Item& item) {
    for (const Seat& seat : seats) {
        if (seat.item == &item) {
            return seat.slot;
        }
    }
    return nullptr;
}

ItemSlot& SlottedItemCollectionViewer::TakeFreeSlot(Item& item) {
    // Searched in list order, so a gap left by a removed item is filled before the layout grows.
    for (const engine::Ref<ItemSlot>& slot : _slots) {
        if (slot && slot->IsFree()) {
            return *slot;
        }
    }
    return AddSlot(item);
}

ItemSlot& SlottedItemCollectionViewer::AddSlot(const Item& item) {
    const ItemSlot* last = nullptr;
    const ItemSlot* previous = nullptr;
    // Finds the last two live slots, skipping dead references. With slots A, B, dead, C this ends
    // with B as previous and C as last.
    for (const engine::Ref<ItemSlot>& slot : _slots) {
        if (slot) {
            previous = last;
            last = slot.Get();
        }
    }
    // A new slot becomes a sibling of the last one, so their local positions share one space. With
    // no live slot at all it goes under the viewer itself, and with a last slot that has no parent
    // it gets none either.
    engine::Transform* parent = last != nullptr ? last->Transform().Parent() : &GetTransform();
    engine::SceneObject& object =
        engine::CreateObject(GetEngine(), Owner().Name() + " Slot " + std::to_string(_slots.size()),
                             parent != nullptr ? &parent->Owner() : nullptr);
    if (last != nullptr) {
        // For slots at x 1.0 and 1.5 the step is 0.5, which puts the new slot at 2.0.
        object.GetTransform().SetLocalPosition(last->Transform().LocalPosition() + LayoutStep(*last, previous, item));
        object.GetTransform().SetLocalRotation(last->Transform().LocalRotation());
    }
    ItemSlot& added = object.Add<ItemSlot>();
    // Kept in the list, so the slot is reused once freed and serves as the last slot for the next
    // addition.
    _slots.emplace_back(added);
    return added;
}

glm::vec3 SlottedItemCollectionViewer::LayoutStep(const ItemSlot& last, const ItemSlot* previous, const Item& item) {
    // Two slots side by side say how the layout goes on.
    if (previous != nullptr && previous->Transform().Parent() == last.Transform().Parent()) {
        return last.Transform().LocalPosition() - previous->Transform().LocalPosition();
    }
    // A single place: stack on whatever sits in it.
    const Item* top = last.Item();
    // Falls back to the new item's height if the last slot is empty. Only the first stacked slot
    // is measured: with an item of height 0.4 the second slot sits at 0.4, and the third repeats
    // that step through the rule above.
    return {0.0f, top != nullptr ? top->Size() : item.Size(), 0.0f};
}

void SlottedItemCollectionViewer::MoveIntoSlot(Item& item, ItemSlot& slot) {
    if (_itemMover) {
        _itemMover->Move(item, slot);
        return;
    }
    // Without a mover the item lands at once, as the plain mover would land it:
    // an item that never arrives would hold its place in the collection for ever.
    slot.PlaceAtOnce(item);
    // Needed because PlaceAtOnce is given only the item and knows nothing of this collection.
    if (_itemsCollection) {
        _itemsCollection->TryAddItem(item);
    }
}

} // namespace nestwild::items
