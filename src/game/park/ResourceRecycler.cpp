#include "park/ResourceRecycler.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/ManualMoneyCreator.h"
#include "items/ManualResourceCreator.h"
#include "items/TransformMover.h"
#include "utils/FXPool.h"
#include "utils/FXPools.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::park {

void ResourceRecycler::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_originCollection", _originCollection);
    visitor.Field("_recycledCollection", _recycledCollection);
    visitor.Field("_creator", _creator);
    visitor.Field("_mover", _mover);
    visitor.Field("_moneyCollection", _moneyCollection);
    visitor.Field("_moneyCreator", _moneyCreator);
    visitor.Field("_cost", _cost);
    visitor.Field("_recycledType", _recycledType);
    visitor.Field("_recycleTime", _recycleTime);
    visitor.Field("_givePoint", _givePoint);
    visitor.Field("_takePoint", _takePoint);
    visitor.Field("_poolIndex", _poolIndex);
}

void ResourceRecycler::OnStart() {
    engine::EveryFrame(GetEngine(), [this] {
        Recycle();
        PayOwed();
    }).OwnedBy(*this);
    if (utils::FXPools* pools = utils::FXPools::Instance(GetEngine())) {
        _chosenPool = pools->GetPool(_poolIndex);
    }
}

bool ResourceRecycler::Recycle() {
    // The output counts food still flying to its place: a full output takes no
    // box, however many wait.
    if (_isActive || _originCollection->IsEmpty() || _recycledCollection->IsFull()) {
        return false;
    }
    // Set before the routine starts, so a box still flying in already holds the
    // machine and the next frame's check cannot start a second recycling.
    SetActive(true);
    engine::RunCancellable(GetEngine(), [this] { return Recycling(); }).OwnedBy(*this);
    return true;
}

engine::Routine ResourceRecycler::Recycling() {
    // The newest box that has landed; boxes registered but still in the air are
    // waited for a frame at a time.
    items::Item* box = _originCollection->GetItem(true);
    while (box == nullptr) {
        // A box taken back or destroyed on its way in leaves nothing to wait for:
        // the machine goes idle instead of waiting for ever.
        if (_originCollection->IsEmpty()) {
            SetActive(false);
            co_return;
        }
        co_await engine::NextFrame();
        box = _originCollection->GetItem(true);
    }
    const engine::Ref<items::Item> flying(*box);
    _originCollection->RemoveItem(*box);
    const float flight = _mover->Move(box->Transform(), _creator->GetTransform());
    co_await engine::Seconds(flight);

    float elapsed = 0.0f;
    while (elapsed < _recycleTime) {
        elapsed += Time().DeltaTime();
        _progress = elapsed / _recycleTime;
        co_await engine::NextFrame();
    }
    Produce(flying.Get());
}

void ResourceRecycler::Produce(items::Item* box) {
    _progress = 1.0f;
    if (box != nullptr) {
        if (_chosenPool) {
            _chosenPool->GetFreeParticles(box->Transform().Position());
        }
        box->Dispose();
    }
    _creator->SpawnItem(*_recycledCollection, _recycledType);
    // Ends in the frame the food appears: the next frame's check may start the
    // next box at once.
    SetActive(false);
    _progress = 0.0f;
}

void ResourceRecycler::SetActive(bool isActive) {
    _isActive = isActive;
    CreateStatusChangedEvent.Raise(isActive);
}

void ResourceRecycler::AddMoney(const engine::Transform& from) {
    // Queued behind earlier payments that are still owed, so coins come in the
    // order the food went out.
    _owedPayments.push_back(from.Position());
    PayOwed();
}

void ResourceRecycler::PayOwed() {
    std::size_t paid = 0;
    while (paid < _owedPayments.size() && !_moneyCollection->IsFull()) {
        const int before = _moneyCollection->Count();
        _moneyCreator->SpawnMoney(*_moneyCollection, _cost, _owedPayments[paid]);
        // A money item that could not be made stays owed rather than lost.
        if (_moneyCollection->Count() == before) {
            break;
        }
        ++paid;
    }
    if (paid > 0) {
        _owedPayments.erase(_owedPayments.begin(), _owedPayments.begin() + static_cast<std::ptrdiff_t>(paid));
    }
}

} // namespace nestwild::park
