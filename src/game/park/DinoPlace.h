#pragma once

#include "items/ResourceType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace nestwild::items {
class Item;
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::park {

class DinoLevel;

// One park dinosaur on its place: every food item that arrives in its
// collection feeds it once, and each growth stage has its own model. The items
// themselves stay in the collection for a consumer beside it to clear away.
class DinoPlace : public engine::Component {
public:
    items::ResourceType Type() const { return _type; }
    engine::Transform* FeedPlace() const { return _feedPlace.Get(); }
    // The dinosaur's level, past the last growth stage too.
    int Level() const;

    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OnItemAdded(items::Item& item);
    // Switches only the models that are in the wrong state.
    void ShowModel(int index);
    void ReadFoodType();

    engine::Ref<items::ItemsCollection> _collection;
    std::vector<engine::Ref<engine::SceneObject>> _levelShapes;
    engine::Ref<DinoLevel> _level;
    items::ResourceType _type = items::ResourceType::BOX;
    engine::Ref<engine::Transform> _feedPlace;
};

} // namespace nestwild::park
