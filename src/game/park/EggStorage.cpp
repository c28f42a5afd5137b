/*
 * Counts eggs by kind, saves the counts and announces changes to them. Eggs come in through the
 * item collection: TryAddEgg only registers the item, and the count rises when ItemRegisteredEvent
 * reaches OnEggRegistered. Both TryGetEgg forms lower a count through TakeOne. Additions and
 * removals end in Changed, which raises the event before saving.
 */
#include "park/EggStorage.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Records.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace nestwild::park {

namespace eggstorage {

// A stored entry read as plain numbers, so that one unknown kind costs only its
// own entry and not the whole list.
struct StoredEggCount {
    void Reflect(engine::FieldVisitor& visitor) {
        visitor.Field("type", type);
        visitor.Field("count", count);
    }

    // Lies outside the valid kinds, so an entry left at this value is dropped by Cleaned.
    int type = -1;
    int count = 0;
};

constexpr int KindCount = static_cast<int>(engine::EnumNames<items::EggProperty::DinoType>::names.size());

std::vector<EggStorage::EggCount> Cleaned(const std::vector<StoredEggCount>& stored) {
    std::vector<EggStorage::EggCount> eggs;
    for (const StoredEggCount& entry : stored) {
        // Tested while the kind is still a plain number, so the cast below only sees values from 0
        // to KindCount - 1.
        if (entry.type < 0 || entry.type >= KindCount) {
            continue;
        }
        const auto type = static_cast<EggStorage::DinoType>(entry.type);
        // Negative counts become 0 before merging, so entries of -5 and 3 for one kind give 3, not
        // -2.
        const int count = std::max(entry.count, 0);
        auto same = std::find_if(eggs.begin(), eggs.end(), [type](const auto& egg) { return egg.type == type; });
        if (same == eggs.end()) {
            eggs.emplace_back(type, count);
        } else {
            // Repeated kinds are merged into one entry, since the lookups stop at the first match.
            // Adding in 64 bits lets the sum be capped at the largest int instead of overflowing.
            const std::int64_t sum = std::int64_t{same->count} + count;
            same->count = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
        }
    }
    return eggs;
}

} // namespace eggstorage

// These names must match the ones in StoredEggCount, which reads back what Save writes.
void EggStorage::EggCount::Reflect(engine::FieldVisitor& visitor) {
    visitor.Field("type", type);
    visitor.Field("count", count);
}

void EggStorage::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_eggs", _eggs);
    visitor.Field("_collection", _collection);
}

void EggStorage::OnCreate() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
}

void EggStorage::OnStart() {
    // Load replaces the whole list, so it has to run before eggs are counted from the collection.
    // The event at the end reports the counts even when nothing was loaded.
    Load();
    if (items::ItemsCollection* collection = _collection.Get()) {
        Listen(collection->ItemRegisteredEvent, [this](items::Item& item) { OnEggRegistered(item); });
    }
    EggsCountChangedEvent.Raise(_eggs);
}

bool EggStorage::IsEmpty() const {
    return std::none_of(_eggs.begin(), _eggs.end(), [](const EggCount& entry) { return entry.count > 0; });
}

bool EggStorage::TryAddEgg(items::Item& item) {
    items::ItemsCollection* collection = _collection.Get();
    return collection != nullptr && collection->TryRegisterItem(item, false);
}

void EggStorage::OnEggRegistered(items::Item& item) {
    // Only eggs count; anything else in the collection is someone else's mistake.
    if (const auto* egg = item.GetProperty<items::EggProperty>()) {
        AddEggType(egg->Type());
    }
}

void EggStorage::AddEggType(DinoType type) {
    auto entry = std::find_if(_eggs.begin(), _eggs.end(), [type](const EggCount& egg) { return egg.type == type; });
    if (entry == _eggs.end()) {
        _eggs.emplace_back(type, 1);
    } else {
        ++entry->count;
    }
    Changed();
}

bool EggStorage::TryGetEgg(DinoType type) {
    auto entry = std::find_if(_eggs.begin(), _eggs.end(), [type](const EggCount& egg) { return egg.type == type; });
    // An entry stays in the list after its last egg is taken, so finding the kind is not enough.
    if (entry == _eggs.end() || entry->count <= 0) {
        return false;
    }
    TakeOne(*entry);
    return true;
}

bool EggStorage::TryGetEgg() {
    auto entry = std::find_if(_eggs.begin(), _eggs.end(), [](const EggCount& egg) { return egg.count > 0; });
    if (entry == _eggs.end()) {
        return false;
    }
    TakeOne(*entry);
    return true;
}

// The caller must have checked that the count is above 0.
void EggStorage::TakeOne(EggCount& entry) {
    --entry.count;
    Changed();
}

void EggStorage::Changed() {
    EggsCountChangedEvent.Raise(_eggs);
    Save();
}

void EggStorage::Load() {
    std::string stored;
    // With no stored text, or with text that does not parse below, _eggs keeps the counts it
    // already had.
    if (!_saveLoadService->TryLoadString(Owner().Name(), stored) || stored.empty()) {
        return;
    }
    if (auto entries = engine::ParseList<eggstorage::StoredEggCount>(stored)) {
        _eggs = eggstorage::Cleaned(*entries);
    }
}

void EggStorage::Save() {
    // The object's name is the save key, so renaming the object leaves its earlier counts unread.
    _saveLoadService->SaveString(Owner().Name(), engine::ToJson(_eggs));
}

} // namespace nestwild::park
