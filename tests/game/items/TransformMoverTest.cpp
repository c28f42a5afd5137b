#include "items/TransformMover.h"

#include "items/PresentationFixture.h"

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

using nestwild::items::TransformMover;

namespace {

using engine::SceneObject;
using present::testing::ExpectNear;

// A mover with a straight linear path, an arc that peaks halfway (height 2) and a
// linear shrink to nothing; the thing flown, a start point and an end point.
class TransformMoverTest : public present::testing::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        auto roots = Load(R"({"objects": [
            {"name": "Mover", "components": [{"type": "TransformMover", "_moveDuration": 0.5,
                "_moveCurve": "linear", "_high": 2, "_hightCurve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]],
                "_scaleCurve": "linear"}]},
            {"name": "Target", "position": [0, 0, 0]},
            {"name": "Start", "position": [0, 0, -4]},
            {"name": "End", "position": [8, 0, 0], "rotation": [0, 90, 0]}
        ]})");
        ASSERT_EQ(roots.size(), 4u);
        mover = roots[0]->Get<TransformMover>();
        target = roots[1];
        start = roots[2];
        end = roots[3];
    }

    TransformMover* mover = nullptr;
    SceneObject* target = nullptr;
    SceneObject* start = nullptr;
    SceneObject* end = nullptr;
};

TEST_F(TransformMoverTest, FliesAlongTheArcFromEitherStartAndEndsOnTheEndPoint) {
    struct Case {
        const char* name;
        bool fromStartPoint;
        glm::vec3 expectedStart;
    };
    for (const Case& c : {Case{"from the target itself", false, {0.0f, 0.0f, 0.0f}},
                          Case{"from the start point", true, {0.0f, 0.0f, -4.0f}}}) {
        SCOPED_TRACE(c.name);
        target->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        target->GetTransform().SetRotation(engine::IdentityRotation);
        target->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});

        float duration = 0.0f;
        RunFrameDoing([&] {
            duration = c.fromStartPoint
                           ? mover->Move(target->GetTransform(), start->GetTransform(), end->GetTransform())
                           : mover->Move(target->GetTransform(), end->GetTransform());
        });
        EXPECT_FLOAT_EQ(duration, 0.5f);

        // The first step ran inside Move: a quarter of the way, on the rising arc
        // (the zero-tangent hill is at 0.5 a quarter of the way), a quarter shrunk.
        const glm::vec3 quarter = c.expectedStart + (glm::vec3{8.0f, 0.0f, 0.0f} - c.expectedStart) * 0.25f;
        ExpectNear(target->GetTransform().Position(), quarter + glm::vec3{0.0f, 1.0f, 0.0f});
        ExpectNear(target->GetTransform().LocalScale(), {0.75f, 0.75f, 0.75f});

        RunFrames(3);
        ExpectNear(target->GetTransform().Position(), {8.0f, 0.0f, 0.0f});
        EXPECT_TRUE(engine::Approximately(target->GetTransform().Rotation(), end->GetTransform().Rotation()));
        ExpectNear(target->GetTransform().LocalScale(), {0.0f, 0.0f, 0.0f});

        // No snap and no re-parenting: the target is left as the last step put it.
        end->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
        RunFrames(2);
        ExpectNear(target->GetTransform().Position(), {8.0f, 0.0f, 0.0f});
        EXPECT_EQ(target->GetTransform().Parent(), nullptr);
        end->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    }
}

TEST_F(TransformMoverTest, AFlightEndsWhereItIsWhenTheMoverIsDestroyed) {
    RunFrameDoing([&] { mover->Move(target->GetTransform(), end->GetTransform()); });
    RunFrames(1);
    const glm::vec3 halfway = target->GetTransform().Position();
    ExpectNear(halfway, {4.0f, 2.0f, 0.0f});

    engine::Destroy(mover->Owner());
    RunFrames(4);
    ExpectNear(target->GetTransform().Position(), halfway);
}

} // namespace
