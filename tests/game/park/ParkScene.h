#pragma once

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "machines/MachineScene.h"
#include "support/ItemInstance.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace park::testing {

// Dinosaur places, paddocks and egg storages in small scenes, with the services
// the game registers at start-up (again after every Restart). Items come from
// the real templates.
class ParkScene : public machines::testing::MachineScene {
protected:
    // A dinosaur place named `name` (ids start with `id`): a meat collection of
    // `size`, a level with a progress slider and one level-up effect, three models
    // (only the first shown as authored), a nest of two places. `levelFields` are
    // further fields of the DinoLevel, with a leading comma.
    static std::string DinoPlaceEntry(const std::string& id, const std::string& levelFields = "", int size = 64) {
        return R"({"name": "Dino", "id": ")" + id + R"(", "components": [
            {"type": "ItemsCollection", "_size": )" +
               std::to_string(size) + R"(},
            {"type": "ResourceTypeProperty", "_type": "MEAT"},
            {"type": "ManualEggCreator"},
            {"type": "EggReservoir", "_eggCreator": ")" +
               Ref(id, "ManualEggCreator") + R"(", "_eggPlaces": [")" + Ref(id + "Nest0", "Transform") + R"(", ")" +
               Ref(id + "Nest1", "Transform") + R"("]},
            {"type": "DinoLevel", "_eggReservoir": ")" +
               Ref(id, "EggReservoir") + R"(", "_levelProgress": ")" + Ref(id + "Progress", "Slider") +
               R"(", "_lvlUpFXs": [")" + Ref(id + "Burst", "ParticleEffect") + "\"]" + levelFields + R"(},
            {"type": "DinoPlace", "_collection": ")" +
               Ref(id, "ItemsCollection") + R"(", "_level": ")" + Ref(id, "DinoLevel") + R"(", "_feedPlace": ")" +
               Ref(id + "Feed", "Transform") + R"(", "_levelShapes": ["#)" + id + R"(Baby", "#)" + id +
               R"(Young", "#)" + id + R"(Grown"]}],
          "children": [
            {"name": "Baby", "id": ")" +
               id + R"(Baby"},
            {"name": "Young", "id": ")" +
               id + R"(Young", "active": false},
            {"name": "Grown", "id": ")" +
               id + R"(Grown", "active": false},
            {"name": "Progress", "id": ")" +
               id + R"(Progress", "components": [{"type": "Slider"}]},
            {"name": "Burst", "id": ")" +
               id + R"(Burst", "components": [{"type": "ParticleEffect", "duration": 0.5}]},
            {"name": "Nest0", "id": ")" +
               id + R"(Nest0", "position": [-0.5, 0, -1]},
            {"name": "Nest1", "id": ")" +
               id + R"(Nest1", "position": [0.5, 0, -1]},
            {"name": "Feed", "id": ")" +
               id + R"(Feed", "position": [0, 0, 2]}]})";
    }

    static std::string Ref(const std::string& id, const std::string& type) { return "#" + id + "/" + type; }

    // An instance of an item template ("Items/MeatItem").
    nestwild::items::Item& MakeItem(const std::string& path, const engine::Vector3& at = engine::Vector3(0.0f)) {
        return game::testing::InstantiateItem(GetEngine(), path, at);
    }

    // `count` meat items registered and landed in `collection`, one after another.
    void ArriveMeat(nestwild::items::ItemsCollection& collection, int count) {
        for (int i = 0; i < count; ++i) {
            nestwild::items::Item& meat = MakeItem("Items/MeatItem");
            ASSERT_TRUE(collection.TryRegisterItem(meat, true));
            ASSERT_TRUE(collection.TryAddItem(meat));
        }
    }
};

} // namespace park::testing
