#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::items {
class ItemsCollection;
}

namespace nestwild::park {

class EggStorage;

// A second collection whose eggs count into an egg storage elsewhere.
class ExternalEggStorage : public engine::Component {
public:
    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<EggStorage> _originEggStorage;
    engine::Ref<items::ItemsCollection> _collection;
};

} // namespace nestwild::park
