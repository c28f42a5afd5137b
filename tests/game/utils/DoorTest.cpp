/*
 * Checks that a door takes its authored state when it starts and keeps the animator's IsOpen flag
 * equal to its own state. Both defaults are tried, each on a newly loaded door.
 */
#include "utils/Door.h"

#include "support/GameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::utils::Door;

namespace {

class DoorTest : public game::testing::GameFixture {};

TEST_F(DoorTest, TakesItsDefaultStateOnStartAndDrivesTheAnimator) {
    for (bool defaultOpen : {false, true}) {
        SCOPED_TRACE(defaultOpen);
        auto roots = Load(R"({"objects": [{"name": "Door", "components": [{"type": "Animator"},
            {"type": "Door", "_defaultOpenState": )" +
                          std::string(defaultOpen ? "true" : "false") + "}]}]}");
        ASSERT_EQ(roots.size(), 1u);
        Door* door = roots[0]->Get<Door>();
        auto* animator = roots[0]->Get<engine::Animator>();
        // The flag is first set to the wrong value, so that it can match only if the door's start
        // writes it.
        animator->SetBool("IsOpen", !defaultOpen);
        RunFrames(1);
        EXPECT_EQ(door->IsOpen(), defaultOpen);
        EXPECT_EQ(animator->GetBool("IsOpen"), defaultOpen);

        // No frame runs after this call: door and animator must both have changed by the time it
        // returns.
        door->SetIsOpen(!defaultOpen);
        EXPECT_EQ(door->IsOpen(), !defaultOpen);
        EXPECT_EQ(animator->GetBool("IsOpen"), !defaultOpen);
    }
}

} // namespace
