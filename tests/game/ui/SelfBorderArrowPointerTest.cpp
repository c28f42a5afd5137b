/*
 * Tests a component that has an arrow made for its own object once a delay has passed. SetUp
 * supplies the main camera; the arrow services are registered by each test that expects an arrow,
 * before the pointer is loaded, so that the last test can run without them. The tests watch the
 * arrow reference: empty until the delay ends, filled then, and empty again once the pointer's
 * object is destroyed.
 */
#include "ui/SelfBorderArrowPointer.h"

#include "ArrowServices.h"
#include "support/GameFixture.h"
#include "ui/BorderArrow.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::ui::BorderArrow;
using nestwild::ui::SelfBorderArrowPointer;

namespace {

using engine::SceneObject;

class SelfBorderArrowPointerTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrameTime(0.125f);
        ASSERT_EQ(Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera", "main": true}]}]})").size(),
                  1u);
    }

    // `fields` ends the component's field list, so it needs no comma at either end. A load that
    // does not give exactly one root answers null for the tests to assert on, since ASSERT macros
    // cannot be used in a function that returns a value.
    SelfBorderArrowPointer* LoadPointer(const std::string& fields) {
        auto roots = Load(R"({"objects": [{"name": "Zone", "position": [3, 0, 20], "components": [
            {"type": "SelfBorderArrowPointer", )" +
                          fields + R"(}]}]})");
        return roots.size() == 1 ? roots[0]->Get<SelfBorderArrowPointer>() : nullptr;
    }
};

TEST_F(SelfBorderArrowPointerTest, WithNoDelayTheArrowIsMadeOnStartAndPointsAtItsObject) {
    game::testing::RegisterArrowServices(GetEngine());
    SelfBorderArrowPointer* pointer = LoadPointer(R"("_isShowInScreen": true, "_delay": 0)");
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(pointer->Arrow());

    RunFrames(1); // the start phase comes before any routine of the frame
    const engine::Ref<BorderArrow> arrow = pointer->Arrow();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->Target().Get(), &pointer->GetTransform());
    EXPECT_TRUE(arrow->_viewInScreen);
}

TEST_F(SelfBorderArrowPointerTest, WithADelayTheArrowWaitsThatLong) {
    game::testing::RegisterArrowServices(GetEngine());
    SelfBorderArrowPointer* pointer = LoadPointer(R"("_isShowInScreen": false, "_delay": 0.5)");
    ASSERT_NE(pointer, nullptr);
    RunFrames(4); // started in the first, 0.375 s waited
    EXPECT_FALSE(pointer->Arrow());
    RunFrames(1);
    ASSERT_TRUE(pointer->Arrow());
    EXPECT_FALSE(pointer->Arrow()->_viewInScreen);
}

TEST_F(SelfBorderArrowPointerTest, DestroyingThePointerTakesItsArrowAlong) {
    game::testing::RegisterArrowServices(GetEngine());
    SelfBorderArrowPointer* pointer = LoadPointer(R"("_delay": 0)");
    ASSERT_NE(pointer, nullptr);
    RunFrames(1);
    // The reference is taken before the destruction because the pointer must not be read
    // afterwards; it turns empty when its arrow is gone.
    const engine::Ref<BorderArrow> arrow = pointer->Arrow();
    ASSERT_TRUE(arrow);
    engine::Destroy(pointer->Owner());
    RunFrames(1);
    EXPECT_FALSE(arrow);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SelfBorderArrowPointerTest, WithoutAFactoryThereIsNoArrowAndAClearError) {
    SelfBorderArrowPointer* pointer = LoadPointer(R"("_delay": 0)");
    ASSERT_NE(pointer, nullptr);
    RunFrames(1);
    EXPECT_FALSE(pointer->Arrow());
    // The whole list is compared, so the error must come exactly once; Zone is the object's name
    // from LoadPointer.
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{"SelfBorderArrowPointer on Zone: no border-arrow factory is registered"}));
}

} // namespace
