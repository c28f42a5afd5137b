/*
 * Keeps a count of eggs beside the egg objects parented to the nest's places. AddEgg raises the
 * count and fills a place, and GetEgg lowers it and frees one. Whether a place is empty is read
 * from its number of children, not from the count.
 */
#include "park/EggReservoir.h"

#include "items/ManualEggCreator.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void EggReservoir::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_maxEggsCapacity", _maxEggsCapacity);
    visitor.Field("_eggPlaces", _eggPlaces);
    visitor.Field("_eggCreator", _eggCreator);
    visitor.Field("Type", Type);
    visitor.Method("AddEgg", &EggReservoir::AddEgg);
}

void EggReservoir::AddEgg() {
    // With the default capacity of 2, a third egg is turned away here.
    if (_currentEggsCount >= _maxEggsCapacity) {
        return;
    }
    ++_currentEggsCount;
    engine::Transform* place = FirstEmptyPlace();
    items::ManualEggCreator* creator = _eggCreator.Get();
    if (place == nullptr || creator == nullptr) {
        return;
    }
    if (engine::Transform* egg = creator->SpawnItem(Type, false)) {
        egg->SetPosition(place->Position());
        egg->SetParent(place, true);
    }
}

engine::Transform* EggReservoir::GetEgg() {
    if (_currentEggsCount == 0) {
        return nullptr;
    }
    --_currentEggsCount;
    for (const engine::Ref<engine::Transform>& place : _eggPlaces) {
        if (place && place->ChildCount() == 1) {
            engine::Transform& egg = place->GetChild(0);
            // Detaching the egg leaves its place with no children, so FirstEmptyPlace can offer it
            // again.
            egg.SetParent(nullptr, true);
            return &egg;
        }
    }
    return nullptr;
}

engine::Transform* EggReservoir::FirstEmptyPlace() const {
    for (const engine::Ref<engine::Transform>& place : _eggPlaces) {
        if (place && place->ChildCount() == 0) {
            return place.Get();
        }
    }
    return nullptr;
}

} // namespace nestwild::park
