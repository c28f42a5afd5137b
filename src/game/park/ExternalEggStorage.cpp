/*
 * Forwards eggs from one collection to an egg storage elsewhere: each registered item that carries
 * an egg property adds one to that storage's count for its kind. Only the count changes here; the
 * item stays with its collection.
 */
#include "park/ExternalEggStorage.h"

#include "items/EggProperty.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "park/EggStorage.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void ExternalEggStorage::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_originEggStorage", _originEggStorage);
    visitor.Field("_collection", _collection);
}

void ExternalEggStorage::OnStart() {
    // Resolved once, at start: with no collection by then, nothing is listened to later either.
    items::ItemsCollection* collection = _collection.Get();
    if (collection == nullptr) {
        return;
    }
    Listen(collection->ItemRegisteredEvent, [this](items::Item& item) {
        // Null for an item that is not an egg; such items are not counted.
        const auto* egg = item.GetProperty<items::EggProperty>();
        // The storage may be gone with its carrier while this collection lives on.
        if (EggStorage* storage = _originEggStorage.Get(); storage != nullptr && egg != nullptr) {
            storage->AddEggType(egg->Type());
        }
    });
}

} // namespace nestwild::park
