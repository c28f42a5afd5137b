#include "items/StackItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

namespace {
// A slot's place at a height of the stack, in its parent's space.
glm::vec3 GoalAt(float height) {
    return {0.0f, height, 0.0f};
}
} // namespace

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
    _glidingSlots.clear();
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
        ItemSlot* slot = SeatOf(_seats, *item);
        // A slot already at its height would glide on the spot.
        if (slot != nullptr && slot->Transform().LocalPosition() != GoalAt(height)) {
            _glides.push_back({&slot->Transform(), slot->Transform().LocalPosition(), height});
            _glidingSlots.emplace_back(slot);
        }
        height += item->Size();
    }
    if (_glides.empty()) {
        return;
    }
    if (!Owner().ActiveInTree()) {
        // A viewer on a hidden carrier cannot run routines: its slots go straight
        // to their heights.
        SetSlotsAtGoals();
        _glides.clear();
        _glidingSlots.clear();
        return;
    }
    _slotsCheckedAt = engine::ObjectRegistry::ReleaseCount();
    _glide = StartRoutine(&StackItemCollectionViewer::Glide, _refreshPositionsDuration);
}

engine::Routine StackItemCollectionViewer::Glide(float duration) {
    const engine::Time& clock = Time();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += clock.DeltaTime();
        DropGoneSlots();
        // Linear, and the last step may overshoot a little before the final set.
        PlaceSlots(elapsed / duration);
        co_await engine::NextFrame();
    }
    DropGoneSlots();
    SetSlotsAtGoals();
}

void StackItemCollectionViewer::DropGoneSlots() {
    const std::uint64_t releases = engine::ObjectRegistry::ReleaseCount();
    if (releases == _slotsCheckedAt) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _glides.size(); ++i) {
        if (_glidingSlots[i].Alive()) {
            _glides[kept] = _glides[i];
            _glidingSlots[kept] = _glidingSlots[i];
            ++kept;
        }
    }
    _glides.erase(_glides.begin() + static_cast<std::ptrdiff_t>(kept), _glides.end());
    _glidingSlots.erase(_glidingSlots.begin() + static_cast<std::ptrdiff_t>(kept), _glidingSlots.end());
    _slotsCheckedAt = releases;
}

void StackItemCollectionViewer::PlaceSlots(float share) const {
    for (const SlotGlide& glide : _glides) {
        glide.transform->SetLocalPosition(glide.from + (GoalAt(glide.height) - glide.from) * share);
    }
}

void StackItemCollectionViewer::SetSlotsAtGoals() const {
    for (const SlotGlide& glide : _glides) {
        glide.transform->SetLocalPosition(GoalAt(glide.height));
    }
}

} // namespace nestwild::items
