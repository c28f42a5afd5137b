#include "items/StackItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

void StackItemCollectionViewer::Reflect(engine::FieldVisitor& visitor) {
    SlottedItemCollectionViewer::Reflect(visitor);
    visitor.Field("_refreshPositionsDuration", _refreshPositionsDuration);
}

void StackItemCollectionViewer::OnStart() {
    // Items present now keep the authored slot positions until the first change.
    Initialise();
}

void StackItemCollectionViewer::OnItemRegistered(Item& item) {
    // The flight has started towards the slot before the slot begins to glide.
    SlottedItemCollectionViewer::OnItemRegistered(item);
    Resettle();
}

void StackItemCollectionViewer::OnItemRemoved(Item& item) {
    SlottedItemCollectionViewer::OnItemRemoved(item);
    Resettle();
}

void StackItemCollectionViewer::Resettle() {
    StopRoutine(_glide);
    _glides.clear();
    const ItemsCollection* collection = Collection();
    if (collection == nullptr) {
        return;
    }
    CollectSeats(_seats);
    float height = 0.0f;
    for (const engine::Ref<Item>& item : collection->GetEnumerator(false)) {
        if (!item) {
            continue;
        }
        const glm::vec3 goal{0.0f, height, 0.0f};
        ItemSlot* slot = SeatOf(_seats, *item);
        // A slot already at its height would glide on the spot.
        if (slot != nullptr && slot->Transform().LocalPosition() != goal) {
            _glides.push_back(
                {engine::Ref<ItemSlot>(slot), &slot->Transform(), slot->Transform().LocalPosition(), goal});
        }
        height += item->Size();
    }
    if (_glides.empty()) {
        return;
    }
    if (!Owner().ActiveInTree()) {
        // A viewer on a hidden carrier cannot run routines: its slots go straight
        // to their heights.
        for (const SlotGlide& glide : _glides) {
            glide.transform->SetLocalPosition(glide.goal);
        }
        _glides.clear();
        return;
    }
    _glide = StartRoutine(&StackItemCollectionViewer::Glide, _refreshPositionsDuration);
}

engine::Routine StackItemCollectionViewer::Glide(float duration) {
    const engine::Time& clock = Time();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += clock.DeltaTime();
        // Linear, and the last step may overshoot a little before the final set.
        const float share = elapsed / duration;
        for (const SlotGlide& glide : _glides) {
            if (glide.slot.Alive()) {
                glide.transform->SetLocalPosition(glide.from + (glide.goal - glide.from) * share);
            }
        }
        co_await engine::NextFrame();
    }
    for (const SlotGlide& glide : _glides) {
        if (glide.slot.Alive()) {
            glide.transform->SetLocalPosition(glide.goal);
        }
    }
}

} // namespace nestwild::items
