#pragma once

#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace present::testing {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Item presentation in a small authored scene. The frame time is an exact binary
// fraction, so a half-second flight is exactly four frames.
class PresentationFixture : public game::testing::GameFixture {
protected:
    static constexpr float Frame = 0.125f;

    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(Frame);
    }

    // Loads the scene and runs one frame, so that every component has started.
    void LoadScene(std::string_view sceneText) {
        ASSERT_FALSE(Load(sceneText).empty());
        RunFrames(1);
    }

    // The first object of that name anywhere in the scene.
    engine::SceneObject& Find(const std::string& name) {
        engine::SceneObject* found = nullptr;
        engine::ForEachRoot(GetEngine(), [&](engine::SceneObject& root) {
            if (found == nullptr) {
                found = FindBelow(root, name);
            }
        });
        if (found == nullptr) {
            throw std::runtime_error("no object named " + name);
        }
        return *found;
    }

    template <class T> T& Get(const std::string& name) {
        T* component = Find(name).Get<T>();
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + name);
        }
        return *component;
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

} // namespace present::testing
