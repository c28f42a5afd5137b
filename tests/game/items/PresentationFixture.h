#pragma once

#include "support/GameFixture.h"
#include "support/SceneLookup.h"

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
// fraction, so a half-second flight is exactly four frames. Built on any game
// fixture, so tests that need the item services get the same scene helpers.
template <class Base = game::testing::GameFixture> class BasicPresentationFixture : public Base {
protected:
    static constexpr float Frame = 0.125f;

    void SetUp() override {
        Base::SetUp();
        this->SetFrameTime(Frame);
    }

    // Loads the scene and runs one frame, so that every component has started.
    void LoadScene(std::string_view sceneText) {
        ASSERT_FALSE(this->Load(sceneText).empty());
        this->RunFrames(1);
    }

    // The first object of that name anywhere in the scene.
    engine::SceneObject& Find(const std::string& name) { return game::testing::FindNamed(this->GetEngine(), name); }

    template <class T> T& Get(const std::string& name) { return game::testing::GetNamed<T>(this->GetEngine(), name); }
};

class PresentationFixture : public BasicPresentationFixture<> {};

} // namespace present::testing
