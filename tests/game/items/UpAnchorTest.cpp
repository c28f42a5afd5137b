#include "items/UpAnchor.h"

#include "items/PresentationFixture.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using present::testing::ExpectNear;

class UpAnchorTest : public present::testing::PresentationFixture {};

// The anchor starts at (0, 0, 0) under a turned carrier and chases a target 10
// along x, at most 2 units a second; the first update runs in the frame of its start.
TEST_F(UpAnchorTest, ChasesItsTargetFasterTheFartherItIsUpToTheMaximumSpeed) {
    struct Case {
        std::string name;
        float inertia;
        float maxSpeedSqrDeviation;
        float firstStep; // distance moved in the first frame
    };
    const Case cases[] = {
        // 100 >= 4: full speed, 2 * 0.125.
        {"beyond the deviation: full speed", 1000.0f, 4.0f, 0.25f},
        // 100 / 400 of full speed.
        {"inside the deviation: a share of it", 1000.0f, 400.0f, 0.0625f},
        // Inertia 4 over 0.125 s takes half of the change in velocity.
        {"inertia smooths the start", 4.0f, 4.0f, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LoadScene(R"({"objects": [
            {"name": "Target", "id": "target", "position": [10, 0, 0]},
            {"name": "Carrier", "rotation": [0, 90, 0], "children": [
                {"name": "Anchor", "components": [{"type": "UpAnchor", "_target": "#target/Transform",
                    "_maxSpeed": 2, "_inertia": )" +
                  std::to_string(c.inertia) + R"(, "_maxSpeedSqrDeviation": )" +
                  std::to_string(c.maxSpeedSqrDeviation) + R"(}]}]}
        ]})");
        engine::Transform& anchor = Find("Anchor").GetTransform();
        EXPECT_EQ(anchor.Parent(), nullptr) << "detached from the carrier";
        EXPECT_TRUE(engine::Approximately(anchor.Rotation(), engine::IdentityRotation));
        ExpectNear(anchor.Position(), {c.firstStep, 0.0f, 0.0f});
    }
}

} // namespace
