#pragma once

#include "items/ResourceType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace engine {
class Transform;
}

namespace nestwild::items {
class Item;
class ItemsCollection;
class ManualMoneyCreator;
class ManualResourceCreator;
class TransformMover;
} // namespace nestwild::items

namespace nestwild::utils {
class FXPool;
}

namespace nestwild::park {

// Turns boxes into food, one at a time: the newest box that has arrived in the
// origin flies into the machine, the recycle time runs, and one food item of the
// recycler's type appears at the head of its output. Visitors who take that food
// pay here with a money item of a fixed value.
class ResourceRecycler : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    items::ResourceType Type() const { return _recycledType; }
    // Elapsed share of the running recycling, 0 while idle; may pass 1 slightly on
    // the last frame.
    float Progress() const { return _progress; }
    bool IsActive() const { return _isActive; }
    engine::Transform* TakePoint() const { return _takePoint.Get(); }
    engine::Transform* GivePoint() const { return _givePoint.Get(); }
    // The food made here, for whoever comes to take it.
    items::ItemsCollection* RecycledCollection() const { return _recycledCollection.Get(); }

    void UpdateRecycleTime(float newTime) { _recycleTime = newTime; }
    float RecycleTime() const { return _recycleTime; }

    // A visitor took food: pays `_cost` as a money item flying in from `from`.
    // With the money pile full, the payment is kept and made as soon as the pile
    // has room, so no purchase is ever free.
    void AddMoney(const engine::Transform& from);
    int OwedPayments() const { return static_cast<int>(_owedPayments.size()); }

    // True on every start (a box is being fetched) and false on every end.
    engine::Event<bool> CreateStatusChangedEvent{"CreateStatusChangedEvent"};

private:
    // Tries to begin one recycling; called every frame.
    bool Recycle();
    engine::Routine Recycling();
    // The box's end: its effect, its object gone, the food made in its place.
    void Produce(items::Item* box);
    void SetActive(bool isActive);
    void PayOwed();

    engine::Ref<items::ItemsCollection> _originCollection;
    engine::Ref<items::ItemsCollection> _recycledCollection;
    engine::Ref<items::ManualResourceCreator> _creator;
    engine::Ref<items::TransformMover> _mover;
    engine::Ref<items::ItemsCollection> _moneyCollection;
    engine::Ref<items::ManualMoneyCreator> _moneyCreator;
    int _cost = 15;
    items::ResourceType _recycledType = items::ResourceType::MEAT;
    float _recycleTime = 0.0f;
    engine::Ref<engine::Transform> _givePoint;
    engine::Ref<engine::Transform> _takePoint;
    int _poolIndex = 0;

    float _progress = 0.0f;
    bool _isActive = false;
    engine::Ref<utils::FXPool> _chosenPool;
    std::vector<engine::Vector3> _owedPayments;
};

} // namespace nestwild::park
