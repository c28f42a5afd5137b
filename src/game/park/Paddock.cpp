/*
 * Moves eggs from a visitor's storage into free places. A collider staying in the trigger leads to
 * OnStaying, which takes an egg, reserves a place and starts FlyEgg; when the flight time is over,
 * Hatch drops the reservation and builds the place. The reservation list ties these steps
 * together, and on quitting or destruction it tells which places still have to be hatched.
 */
#include "park/Paddock.h"

#include "items/ManualEggCreator.h"
#include "items/TransformMover.h"
#include "machines/Machine.h"
#include "park/EggStorage.h"
#include "park/UnlockedEggTypes.h"

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Dispatcher.h"
#include "engine/routines/RoutineWait.h"

#include <algorithm>

namespace nestwild::park {

void Paddock::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_type", _type);
    visitor.Field("_dinoPlaces", _dinoPlaces);
    visitor.Field("_mover", _mover);
    visitor.Field("_eggCreator", _eggCreator);
    visitor.Field("_deactivationTime", _deactivationTime);
}

void Paddock::OnStart() {
    RefreshFullness();
    _isActive = true;
    Owner().Triggers().Stay.Subscribe([this](engine::Collider& other) { OnStaying(other); }).OwnedBy(*this);
    // Quitting comes before anything is destroyed: the places still save.
    engine::App::Quitting().Subscribe([this] { HatchEveryReservedPlace(); }).OwnedBy(*this);
    if (UnlockedEggTypes* unlocked = UnlockedEggTypes::Instance(GetEngine())) {
        unlocked->AddType(_type);
    }
}

void Paddock::OnDestroy() {
    HatchEveryReservedPlace();
}

bool Paddock::IsFree(const machines::Machine& place) const {
    const bool reserved =
        std::any_of(_reserved.begin(), _reserved.end(),
                    [&place](const engine::Ref<machines::Machine>& held) { return held.Get() == &place; });
    return place.IsOpen() && !place.IsCreated() && !reserved;
}

machines::Machine* Paddock::FirstFreePlace() const {
    for (const engine::Ref<machines::Machine>& place : _dinoPlaces) {
        if (place && IsFree(*place)) {
            return place.Get();
        }
    }
    return nullptr;
}

void Paddock::RefreshFullness() {
    _isFull = FirstFreePlace() == nullptr;
}

void Paddock::OnStaying(engine::Collider& other) {
    EggStorage* storage = other.Owner().Get<EggStorage>();
    if (storage == nullptr) {
        return;
    }
    // Computed anew on each contact, since places can be opened or built without the paddock being
    // told.
    RefreshFullness();
    // TryGetEgg comes last because it removes an egg: tested earlier, it would cost the visitor
    // one even while the paddock is resting or full.
    if (!_isActive || _isFull || !storage->TryGetEgg(_type)) {
        return;
    }
    _isActive = false;
    // The dereference relies on the fullness check just above having found a free place.
    engine::Ref<machines::Machine> place(*FirstFreePlace());
    // Reserved before the flight starts, so the next search already skips this place.
    _reserved.push_back(place);
    const glm::vec3 from = storage->GetTransform().Position();
    engine::RunCancellable(
        GetEngine(), [this](engine::Ref<machines::Machine> target, glm::vec3 start) { return FlyEgg(target, start); },
        place, from)
        .OwnedBy(*this);
    // The pause runs apart from the flight: with a pause of 0.3 seconds and a flight of 1 second,
    // further eggs can leave at about 0.3, 0.6 and 0.9, each to its own place.
    engine::Dispatcher::Run(Scheduler(), &Paddock::Reactivate, engine::Ref<Paddock>(*this), _deactivationTime);
}

engine::Routine Paddock::FlyEgg(engine::Ref<machines::Machine> place, glm::vec3 from) {
    float flight = 0.0f;
    items::ManualEggCreator* creator = _eggCreator.Get();
    items::TransformMover* mover = _mover.Get();
    machines::Machine* target = place.Get();
    if (creator != nullptr && mover != nullptr && target != nullptr) {
        if (engine::Transform* egg = creator->SpawnItem(from, _type, false)) {
            flight = mover->Move(*egg, target->GetTransform());
        }
    }
    // The flight time stays 0 when a helper is gone or no egg was spawned, so the place is still
    // hatched, just without a visible flight.
    co_await engine::Seconds(flight);
    Hatch(place);
}

void Paddock::Hatch(const engine::Ref<machines::Machine>& place) {
    // Dropped before the machine is checked, so a place that no longer exists leaves the list too
    // and the loop over reserved places can end.
    std::erase(_reserved, place);
    machines::Machine* machine = place.Get();
    if (machine != nullptr && !machine->IsDestroying()) {
        machine->CreateMachine();
    }
}

void Paddock::HatchEveryReservedPlace() {
    // Hatching a place takes it off the list.
    while (!_reserved.empty()) {
        // Passes a copy, because Hatch erases from the list that front() refers into.
        Hatch(engine::Ref<machines::Machine>(_reserved.front()));
    }
}

engine::Routine Paddock::Reactivate(engine::Ref<Paddock> paddock, float delay) {
    co_await engine::Seconds(delay);
    if (Paddock* alive = paddock.Get()) {
        alive->_isActive = true;
    }
}

} // namespace nestwild::park
