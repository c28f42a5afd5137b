#pragma once

#include "items/EggProperty.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Collider;
}

namespace nestwild::items {
class ManualEggCreator;
class TransformMover;
} // namespace nestwild::items

namespace nestwild::machines {
class Machine;
}

namespace nestwild::park {

// An enclosure for one kind of dinosaur with a row of dinosaur places. While a
// hero with an egg of the paddock's kind stands inside, the paddock takes one
// egg at a time, flies it to the first free place and hatches the place (builds
// its machine) when the egg lands.
//
// A place is reserved from the moment its egg is taken, so a second egg never
// heads for a place that is already hatching, however long the flight; and an
// egg once taken always hatches its place, also when the flight is cut short by
// the paddock going away or the game quitting.
class Paddock : public engine::Component {
public:
    using DinoType = items::EggProperty::DinoType;

    const std::vector<engine::Ref<machines::Machine>>& GetDinoPlaces() const { return _dinoPlaces; }
    DinoType Type() const { return _type; }
    // Ready for the next egg.
    bool IsActive() const { return _isActive; }
    // No place is open, unbuilt and unreserved.
    bool IsFull() const { return _isFull; }

    void OnStart() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OnStaying(engine::Collider& other);
    bool IsFree(const machines::Machine& place) const;
    machines::Machine* FirstFreePlace() const;
    void RefreshFullness();
    engine::Routine FlyEgg(engine::Ref<machines::Machine> place, glm::vec3 from);
    void Hatch(const engine::Ref<machines::Machine>& place);
    void HatchEveryReservedPlace();
    // Runs on the dispatcher, which outlives the paddock: it only ever holds a Ref.
    static engine::Routine Reactivate(engine::Ref<Paddock> paddock, float delay);

    DinoType _type = DinoType::PINK;
    std::vector<engine::Ref<machines::Machine>> _dinoPlaces;
    engine::Ref<items::TransformMover> _mover;
    engine::Ref<items::ManualEggCreator> _eggCreator;
    float _deactivationTime = 0.3f;

    bool _isActive = true;
    bool _isFull = false;
    // Places whose egg is taken and has not landed yet.
    std::vector<engine::Ref<machines::Machine>> _reserved;
};

} // namespace nestwild::park
