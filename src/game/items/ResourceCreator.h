#pragma once

#include "items/ResourceType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace nestwild::items {

class IItemsFactory;
class ItemsCollection;

// A timed source that keeps a collection topped up: filled at once on start, then
// one item per cooldown while the collection has room.
class ResourceCreator : public engine::Component {
public:
    bool IsCreating() const { return _isCreating; }
    // 0 right after an item, 1 when the next one is due.
    float CreateProgress() const;
    ResourceType GetResourceType() const { return type; }
    void RefreshCoolDown() { _createTimer = _createCoolDown; }
    // Restarts the countdown at the new value at once.
    void SetNewCooldown(float cooldown);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

    engine::Event<bool> CreateStatusChangedEvent{"CreateStatusChangedEvent"};

private:
    void Construct();
    void RefreshCreatingStatus();
    void SetIsCreating(bool creating);
    // False when nothing could be made or registered.
    bool CreateItem(bool isInitial);

    ResourceType type = ResourceType::BOX;
    engine::Ref<ItemsCollection> _itemsCollection;
    float _createCoolDown = 0.0f;
    bool _isCreating = false;
    float _createTimer = 0.0f;
    IItemsFactory* _itemsFactory = nullptr;
};

} // namespace nestwild::items
