/*
 * Fills a collection with one type of resource and then replaces items on a timer. The
 * collection's count and size events decide whether creating is on, OnUpdate counts down only
 * while it is, and CreateItem serves both the start-up fill and the timed items. OnCreate has to
 * run first, as it finds the factory and subscribes to the collection.
 */
#include "items/ResourceCreator.h"

#include "items/IItemsFactory.h"
#include "items/Item.h"
#include "items/ItemPaths.h"
#include "items/ItemsCollection.h"
#include "services/AllServices.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

float ResourceCreator::CreateProgress() const {
    // A cooldown of 0 makes an item every frame: it is always due.
    if (_createCoolDown <= 0.0f) {
        return 1.0f;
    }
    // The timer counts down, hence the inversion: a cooldown of 4 with 1 second left gives 1 - 1/4
    // = 0.75.
    return 1.0f - _createTimer / _createCoolDown;
}

void ResourceCreator::SetNewCooldown(float cooldown) {
    _createCoolDown = cooldown;
    _createTimer = cooldown;
}

void ResourceCreator::OnCreate() {
    Construct();
    if (ItemsCollection* collection = _itemsCollection.Get()) {
        // The flag starts out false, so the status event is raised here only if the collection has
        // room.
        SetIsCreating(!collection->IsFull());
        Listen(collection->ChangeItemsCountEvent, [this] { RefreshCreatingStatus(); });
        Listen(collection->ChangeSizeEvent, [this](int) { RefreshCreatingStatus(); });
    }
}

void ResourceCreator::Construct() {
    _itemsFactory = services::AllServices::Of(GetEngine()).Single<IItemsFactory>();
}

void ResourceCreator::OnStart() {
    // The start-up fill is in place at once, with no flight.
    ItemsCollection* collection = _itemsCollection.Get();
    while (collection != nullptr && !collection->IsFull()) {
        // A failed attempt leaves the collection as full as it was, so trying again would loop
        // without end.
        if (!CreateItem(true)) {
            break;
        }
    }
}

void ResourceCreator::OnUpdate() {
    if (!_isCreating) {
        // The timer holds while the collection is full.
        return;
    }
    _createTimer -= Time().DeltaTime();
    // The timer starts at 0 unless a cooldown call sets it, so the first counted frame already
    // makes an item instead of waiting a whole cooldown.
    if (_createTimer < 0.0f) {
        CreateItem(false);
        // Restarted even when CreateItem failed, so the next try comes a full cooldown later. Time
        // past zero is dropped: at -0.02 with a cooldown of 2 the timer goes back to 2, not 1.98.
        _createTimer = _createCoolDown;
    }
}

bool ResourceCreator::CreateItem(bool isInitial) {
    ItemsCollection* collection = _itemsCollection.Get();
    if (_itemsFactory == nullptr || collection == nullptr) {
        return false;
    }
    const char* path = ItemPaths::ResourcePath(type);
    // A type with a path is created from this component's transform, one without from its position
    // alone.
    Item* item = path != nullptr ? _itemsFactory->CreateResourceItem(GetTransform(), path)
                                 : _itemsFactory->CreateResourceItem(GetTransform().Position());
    if (item == nullptr || !collection->TryRegisterItem(*item, false)) {
        return false;
    }
    // Start-up items are added in the same call as they are registered; timed ones are only
    // registered here, and their arrival is left to others.
    if (isInitial) {
        collection->TryAddItem(*item);
    }
    return true;
}

void ResourceCreator::RefreshCreatingStatus() {
    if (const ItemsCollection* collection = _itemsCollection.Get()) {
        SetIsCreating(!collection->IsFull());
    }
}

void ResourceCreator::SetIsCreating(bool creating) {
    if (creating == _isCreating) {
        return;
    }
    // Stored before the event goes out, so a listener that asks IsCreating gets the new state.
    _isCreating = creating;
    CreateStatusChangedEvent.Raise(creating);
}

void ResourceCreator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    // "type" names the component itself in scene files, so the field goes by "_type".
    visitor.Field("_type", type);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_createCoolDown", _createCoolDown);
}

} // namespace nestwild::items
