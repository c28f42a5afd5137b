#pragma once

#include "items/EggProperty.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace nestwild::items {
class ManualEggCreator;
}

namespace nestwild::park {

// A dinosaur's nest: a few egg places, each holding at most one egg as its
// child. While the nest is full the dinosaur eats nothing.
class EggReservoir : public engine::Component {
public:
    // Counts one egg and lays it in the first empty place. A full nest makes no
    // egg: every egg lying in it is one the count knows of.
    void AddEgg();
    // Takes one egg out of the nest: uncounted and no longer a child of its
    // place, so the same egg is never handed out twice. Null when the count is 0
    // or no place holds an egg.
    engine::Transform* GetEgg();
    int GetEggsCount() const { return _currentEggsCount; }
    int Capacity() const { return _maxEggsCapacity; }
    bool IsFull() const { return _currentEggsCount == _maxEggsCapacity; }

    void Reflect(engine::FieldVisitor& visitor) override;

    items::EggProperty::DinoType Type = items::EggProperty::DinoType::PINK;

private:
    engine::Transform* FirstEmptyPlace() const;

    int _maxEggsCapacity = 2;
    int _currentEggsCount = 0;
    std::vector<engine::Ref<engine::Transform>> _eggPlaces;
    engine::Ref<items::ManualEggCreator> _eggCreator;
};

} // namespace nestwild::park
