#pragma once

#include "items/SlottedItemCollectionViewer.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace nestwild::items {

// Lays a collection out as a vertical stack: the head item at the bottom, each
// item standing on the sizes of all items before it. Whenever an item registers
// or leaves, the slots glide to their new heights over
// `_refreshPositionsDuration`, so an item registered at the head lifts the whole
// stack and a removed bottom item lets it settle down.
class StackItemCollectionViewer : public SlottedItemCollectionViewer {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnStart() override;

protected:
    void OnItemRegistered(Item& item) override;
    void OnItemRemoved(Item& item) override;

private:
    // One slot's way from where it was when the layout changed to its height. The
    // transform is held, not the slot: a glide moves every slot of the stack every
    // frame, and reading it through the slot's component and object costs two more
    // cache lines each. It is used only while the slot lives, which the slots
    // beside the glides (one for one, in the same order) tell.
    struct SlotGlide {
        engine::Transform* transform;
        glm::vec3 from;
        float height;
    };

    // A new layout replaces the one under way: the running glide stops and a new
    // one starts from wherever the slots are now.
    void Resettle();
    // Every slot of the layout glides in step, so one routine moves them all.
    engine::Routine Glide(float duration);
    // Drops the glides of slots freed since the last look: while nothing at all
    // was freed, every slot that lived then lives still.
    void DropGoneSlots();
    void PlaceSlots(float share) const;
    void SetSlotsAtGoals() const;

    float _refreshPositionsDuration = 0.0f;
    std::vector<SlotGlide> _glides;
    std::vector<engine::Ref<ItemSlot>> _glidingSlots;
    std::uint64_t _slotsCheckedAt = 0; // the object registry's release count when the slots were last checked
    std::vector<Seat> _seats;          // kept between layouts for its memory
    engine::RoutineHandle _glide;
};

} // namespace nestwild::items
