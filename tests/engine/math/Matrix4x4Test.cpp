#include "engine/math/Matrix4x4.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

glm::vec3 ToNormalisedDevice(const Matrix4x4& projection, float x, float y, float z) {
    const glm::vec4 clip = projection * glm::vec4(x, y, z, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(Matrix4x4Test, PerspectiveLooksDownPositiveZWithoutMirroring) {
    const Matrix4x4 projection = Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    EXPECT_NEAR(ToNormalisedDevice(projection, 0.0f, 0.0f, 1.0f).z, -1.0f, 1e-5f);
    EXPECT_NEAR(ToNormalisedDevice(projection, 0.0f, 0.0f, 100.0f).z, 1.0f, 1e-5f);
    // With a 90 degree vertical field, a point as high as it is far sits on the
    // top edge; the width is twice the height.
    const glm::vec3 topRight = ToNormalisedDevice(projection, 20.0f, 10.0f, 10.0f);
    EXPECT_NEAR(topRight.x, 1.0f, 1e-5f);
    EXPECT_NEAR(topRight.y, 1.0f, 1e-5f);
    const glm::vec3 leftDown = ToNormalisedDevice(projection, -5.0f, -2.5f, 10.0f);
    EXPECT_NEAR(leftDown.x, -0.25f, 1e-5f);
    EXPECT_NEAR(leftDown.y, -0.25f, 1e-5f);
    // Behind the camera the clip w is negative, which is what culling tests.
    EXPECT_LT((projection * glm::vec4(0.0f, 0.0f, -5.0f, 1.0f)).w, 0.0f);
}

} // namespace
} // namespace engine
