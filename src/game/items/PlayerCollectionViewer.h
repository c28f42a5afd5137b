#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace nestwild::items {

class ItemsCollection;

// The "count/size" label of the hero's load, written afresh on every change of
// the collection's count or size.
class PlayerCollectionViewer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnStart() override;

private:
    void WriteLabel();

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<engine::Label> _infoText;
};

} // namespace nestwild::items
