#pragma once

#include "items/EggProperty.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <vector>

namespace nestwild::items {
class Item;
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::services {
class ISaveLoadService;
}

namespace nestwild::park {

// The eggs the hero owns, counted per kind and stored under the name of the
// object that carries the storage. An egg counts the moment it is registered in
// the egg collection, while it is still flying in.
class EggStorage : public engine::Component {
public:
    using DinoType = items::EggProperty::DinoType;

    // One kind and how many eggs of it; also the stored form, field for field.
    struct EggCount {
        EggCount() = default;
        EggCount(DinoType type, int count) : type(type), count(count) {}

        void Reflect(engine::FieldVisitor& visitor);

        friend bool operator==(const EggCount&, const EggCount&) = default;

        DinoType type = DinoType::PINK;
        int count = 0;
    };

    const std::vector<EggCount>& Eggs() const { return _eggs; }
    // No kind has an egg.
    bool IsEmpty() const;

    // Registers the egg at the head of the egg collection, which counts it.
    bool TryAddEgg(items::Item& item);
    // One more egg of the kind; a kind not held yet is appended.
    void AddEggType(DinoType type);
    // One egg of the kind taken away; false, with nothing written, when there is none.
    bool TryGetEgg(DinoType type);
    // One egg of the first kind in the list that has any.
    bool TryGetEgg();

    // Replaces the list with the stored one when a readable one exists. What an
    // old or damaged save holds is cleaned first: unknown kinds are dropped,
    // negative counts read as none, and a kind listed twice is one entry.
    void Load();
    void Save();

    void OnCreate() override;
    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

    // Raised with the whole list after every change, and once on start.
    engine::Event<const std::vector<EggCount>&> EggsCountChangedEvent{"EggsCountChangedEvent"};

private:
    void OnEggRegistered(items::Item& item);
    void TakeOne(EggCount& entry);
    void Changed();

    std::vector<EggCount> _eggs;
    engine::Ref<items::ItemsCollection> _collection;
    services::ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace nestwild::park
