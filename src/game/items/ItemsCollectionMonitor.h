#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace nestwild::items {

class ItemsCollection;

// A "count/size" label over a collection (a machine's input, say). Items still
// flying in are counted: they have their place already.
class ItemsCollectionMonitor : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnStart() override;

private:
    // Writes the label only when the count or the size differs from what it shows.
    void UpdateLabel();

    engine::Ref<ItemsCollection> itemsCollection;
    engine::Ref<engine::Label> _monitorTextField;
    // -1 until the first update, which therefore always writes.
    int _itemsCount = -1;
    int _maxItemsCount = -1;
};

} // namespace nestwild::items
