#pragma once

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "support/GameFixture.h"
#include "support/ItemInstance.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace items::testing {

// Collections and items for the item tests: items come from the real templates,
// everything else from scene text, as scenes author it.
class ItemsFixture : public game::testing::GameFixture {
protected:
    // An instance of an item template ("Items/MeatItem").
    nestwild::items::Item& MakeItem(const std::string& path, const engine::Vector3& at = engine::Vector3(0.0f)) {
        return game::testing::InstantiateItem(GetEngine(), path, at);
    }

    // A lone collection of `size`.
    nestwild::items::ItemsCollection& MakeCollection(int size, const std::string& name = "Pile") {
        const auto roots =
            Load(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ItemsCollection", "_size": )" +
                 std::to_string(size) + "}]}]}");
        EXPECT_EQ(roots.size(), 1u);
        return *roots.at(0)->Get<nestwild::items::ItemsCollection>();
    }

    // Registers and lands `item` at the tail.
    void Arrive(nestwild::items::ItemsCollection& collection, nestwild::items::Item& item) {
        ASSERT_TRUE(collection.TryRegisterItem(item, true));
        ASSERT_TRUE(collection.TryAddItem(item));
    }

    // The first component of type T on the root object named `name` among `roots`.
    template <class T> static T& Find(const std::vector<engine::SceneObject*>& roots, const std::string& name) {
        for (engine::SceneObject* root : roots) {
            if (root->Name() == name) {
                T* found = root->GetInChildren<T>(true);
                if (found != nullptr) {
                    return *found;
                }
            }
        }
        ADD_FAILURE() << "no " << typeid(T).name() << " on " << name;
        throw std::runtime_error("missing component");
    }

    // The collection's items in order, as their object names.
    static std::vector<std::string> Names(const nestwild::items::ItemsCollection& collection, bool backwards = false) {
        std::vector<std::string> names;
        for (const engine::Ref<nestwild::items::Item>& item : collection.GetEnumerator(backwards)) {
            names.push_back(item ? item->Owner().Name() : "<gone>");
        }
        return names;
    }

    static void Rename(nestwild::items::Item& item, const std::string& name) { item.Owner().SetName(name); }
};

} // namespace items::testing
