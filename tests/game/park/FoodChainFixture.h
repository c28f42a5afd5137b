#pragma once

#include "items/Item.h"
#include "items/ItemServices.h"
#include "items/ItemsCollection.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace park::testing {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The food chain in small authored scenes, with the services its creators fetch.
// The frame time is an exact binary fraction, so waits land on whole frames.
class FoodChainFixture : public items::testing::ItemServices {
protected:
    static constexpr float Frame = 0.125f;

    void SetUp() override {
        ItemServices::SetUp();
        SetFrameTime(Frame);
    }

    // Loads the scene and runs one frame, so that every component has started.
    void LoadScene(std::string_view sceneText) {
        ASSERT_FALSE(Load(sceneText).empty());
        RunFrames(1);
    }

    // The first object of that name anywhere among the roots.
    static engine::SceneObject& Find(const std::string& name) {
        engine::SceneObject* found = nullptr;
        engine::ForEachRoot([&](engine::SceneObject& root) {
            if (found == nullptr) {
                found = FindBelow(root, name);
            }
        });
        if (found == nullptr) {
            throw std::runtime_error("no object named " + name);
        }
        return *found;
    }

    template <class T> static T& Get(const std::string& name) {
        T* component = Find(name).Get<T>();
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + name);
        }
        return *component;
    }

    // The item at the head of the collection, landed or not; null when empty.
    static nestwild::items::Item* Head(const nestwild::items::ItemsCollection& collection) {
        for (const engine::Ref<nestwild::items::Item>& item : collection.GetEnumerator(false)) {
            return item.Get();
        }
        return nullptr;
    }

private:
    static engine::SceneObject* FindBelow(engine::SceneObject& object, const std::string& name) {
        if (object.Name() == name) {
            return &object;
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (engine::SceneObject* found = FindBelow(object.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

} // namespace park::testing
