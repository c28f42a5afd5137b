/*
 * Checks that an ItemModelRotator adds a turn on every enable. Loading the scene counts as the
 * first enable, and switching the object off and on gives the next two.
 */
#include "items/ItemModelRotator.h"

#include "items/PresentationFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using present::testing::ExpectNear;

class ItemModelRotatorTest : public present::testing::PresentationFixture {};

TEST_F(ItemModelRotatorTest, EachEnableAddsARandomTurnAboutTheModelsOwnUpAxis) {
    LoadScene(R"({"objects": [
        {"name": "Model", "rotation": [30, 0, 0], "components": [{"type": "ItemModelRotator"}]}
    ]})");
    engine::Transform& model = Find("Model").GetTransform();
    // The base for the first comparison. Without the 30 degree tilt the model's up axis would
    // equal the world's, and a turn about the wrong one would pass unnoticed.
    const engine::Quaternion authored = engine::EulerDegrees({30.0f, 0.0f, 0.0f});
    engine::Quaternion previous = authored;
    for (int enable = 0; enable < 3; ++enable) {
        SCOPED_TRACE(enable);
        if (enable > 0) {
            model.Owner().SetActive(false);
            model.Owner().SetActive(true);
        }
        // What was added since the last enable is a turn about the local up axis.
        const engine::Quaternion added = glm::inverse(previous) * model.LocalRotation();
        ExpectNear(added * engine::Axis::Up, engine::Axis::Up);
        EXPECT_GT(engine::Angle(previous, model.LocalRotation()), 0.01f);
        previous = model.LocalRotation();
    }
}

} // namespace
