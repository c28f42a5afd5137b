/*
 * Links a food collection to a dinosaur's growth and to the model on show. An added item goes
 * through OnItemAdded to DinoLevel::Feed, and a level-up raised there comes back through
 * LevelUpAction to ShowModel. The collection and the level are each optional, and the links that
 * need a missing one are left out.
 */
#include "park/DinoPlace.h"

#include "items/ItemsCollection.h"
#include "items/ResourceTypeProperty.h"
#include "park/DinoLevel.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void DinoPlace::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_collection", _collection);
    visitor.Field("_levelShapes", _levelShapes);
    visitor.Field("_level", _level);
    visitor.Field("_feedPlace", _feedPlace);
}

void DinoPlace::OnStart() {
    if (items::ItemsCollection* collection = _collection.Get()) {
        Listen(collection->ItemAddedEvent, [this](items::Item& item) { OnItemAdded(item); });
    }
    if (DinoLevel* level = _level.Get()) {
        Listen(level->LevelUpAction, [this] { ShowModel(_level->GetLevel()); });
        // The listener hears only later level-ups, so the stage already reached is shown once
        // here.
        ShowModel(level->GetLevel());
    }
    ReadFoodType();
}

int DinoPlace::Level() const {
    const DinoLevel* level = _level.Get();
    return level != nullptr ? level->CurrentLevel() : 0;
}

void DinoPlace::OnItemAdded(items::Item& /*item*/) {
    if (DinoLevel* level = _level.Get()) {
        level->Feed();
    }
}

void DinoPlace::ShowModel(int index) {
    // An index without a model switches all the others off.
    for (int i = 0; i < static_cast<int>(_levelShapes.size()); ++i) {
        engine::SceneObject* shape = _levelShapes[static_cast<std::size_t>(i)].Get();
        if (shape == nullptr) {
            continue;
        }
        const bool wanted = i == index;
        if (shape->ActiveSelf() != wanted) {
            shape->SetActive(wanted);
        }
    }
}

void DinoPlace::ReadFoodType() {
    const items::ItemsCollection* collection = _collection.Get();
    const auto* food = collection != nullptr ? collection->Owner().Get<items::ResourceTypeProperty>() : nullptr;
    // Without a food property, _type keeps the value it had.
    if (food != nullptr) {
        _type = food->Type();
    }
}

} // namespace nestwild::park
