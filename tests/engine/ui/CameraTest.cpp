/*
 * Checks how a camera maps world points to pixels and back, and how one camera is picked out of
 * several. The mapping tests place a camera with MakeCamera, project points on a 1080 by 1920
 * screen and compare the result with hand-made trigonometry, with the inverse calls or with the
 * raw matrices. The selection tests switch cameras on and off and ask for Main and Rendering right
 * after each change, without running a frame in between.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing {
namespace {

constexpr float PixelTolerance = 1e-2f;

class CameraTest : public EngineFixture {
protected:
    // Aims the camera from position towards lookAt, so the two must differ or there is no
    // direction to turn to. Cameras are marked main unless the last argument says otherwise.
    Camera& MakeCamera(const char* name, Vector3 position, Vector3 lookAt, bool main = true) {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(LookRotation(lookAt - position));
        Camera& camera = object.Add<Camera>();
        camera.SetMain(main);
        return camera;
    }
};

TEST_F(CameraTest, ScreenEdgesMatchTheVerticalFieldOfViewAndTheScreenAspect) {
    Camera& camera = MakeCamera("camera", {0, 0, 0}, {0, 0, 1});
    // Half the vertical view angle is 30 degrees, so at depth 5 the top edge lies 5 * tan(30°),
    // about 2.89 units, above the axis. The aspect of 1080 / 1920 = 0.5625 then puts the right
    // edge at about 1.62 units.
    const float halfHeight = 5.0f * std::tan(glm::radians(30.0f));
    const float halfWidth = halfHeight * Screen::Aspect();

    const Vector3 centre = camera.WorldToScreen({0, 0, 5});
    EXPECT_NEAR(centre.x, 540.0f, PixelTolerance);
    EXPECT_NEAR(centre.y, 960.0f, PixelTolerance);
    EXPECT_NEAR(centre.z, 5.0f, 1e-5f);

    // +x is on the right and +y at the top: the origin of the screen is the lower left.
    const Vector3 upperRight = camera.WorldToScreen({halfWidth, halfHeight, 5});
    EXPECT_NEAR(upperRight.x, 1080.0f, PixelTolerance);
    EXPECT_NEAR(upperRight.y, 1920.0f, PixelTolerance);
    const Vector3 lowerLeft = camera.WorldToScreen({-halfWidth, -halfHeight, 5});
    EXPECT_NEAR(lowerLeft.x, 0.0f, PixelTolerance);
    EXPECT_NEAR(lowerLeft.y, 0.0f, PixelTolerance);
}

TEST_F(CameraTest, WorldToScreenAndBackReturnsThePoint) {
    // A tilted game camera looking down at the park.
    Camera& camera = MakeCamera("camera", {3, 12, -9}, {0, 0, 2});
    const Vector3 points[] = {{0, 0, 2}, {4, 0, 6}, {-5, 1, 0}, {2, -1, 10}, {0, 3, -2}};
    for (const Vector3& point : points) {
        // The z of a screen point is its depth in world units, and ScreenToWorld needs it to pick
        // one point along the pixel's line of sight.
        const Vector3 screen = camera.WorldToScreen(point);
        ASSERT_GT(screen.z, 0.0f) << ToString(point);
        const Vector3 back = camera.ScreenToWorld(screen.x, screen.y, screen.z);
        EXPECT_NEAR(back.x, point.x, 1e-3f) << ToString(point);
        EXPECT_NEAR(back.y, point.y, 1e-3f) << ToString(point);
        EXPECT_NEAR(back.z, point.z, 1e-3f) << ToString(point);

        // The ray through that pixel passes through the point.
        const Camera::Ray ray = camera.ScreenRay(screen.x, screen.y);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const Vector3 toPoint = point - ray.origin;
        // The dot product is a distance along the ray only because the direction has length 1,
        // which is checked just before. It gives the foot of the perpendicular from the point, so
        // the distance left over is how far the ray misses by.
        const Vector3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(Distance(closest, point), 1e-3f) << ToString(point);
    }
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlane) {
    Camera& camera = MakeCamera("camera", {0, 2, 0}, {0, 2, 1});
    const Camera::Ray ray = camera.ScreenRay(540.0f, 960.0f);
    // The origin is not the camera's position: it lies NearClip() further along the view
    // direction, here +z.
    EXPECT_TRUE(Approximately(ray.origin, Vector3{0, 2, camera.NearClip()}));
    EXPECT_TRUE(Approximately(ray.direction, Vector3{0, 0, 1}));
}

TEST_F(CameraTest, APointBehindTheCameraHasNegativeDepth) {
    Camera& camera = MakeCamera("camera", {0, 0, 0}, {0, 0, 1});
    // Depth is signed and measured along the view direction: 4 units behind the camera gives -4,
    // and the half turn below makes it +4.
    EXPECT_NEAR(camera.WorldToScreen({0, 0, -4}).z, -4.0f, 1e-5f);
    EXPECT_LT(camera.WorldToScreen({1, 2, -0.5f}).z, 0.0f);
    // Turned round, the same point is in front.
    camera.GetTransform().SetRotation(LookRotation({0, 0, -1}));
    EXPECT_NEAR(camera.WorldToScreen({0, 0, -4}).z, 4.0f, 1e-5f);
    // A point in the camera's own plane stays finite.
    const Vector3 sideways = camera.WorldToScreen({3, 0, 0});
    EXPECT_TRUE(std::isfinite(sideways.x) && std::isfinite(sideways.y));
}

TEST_F(CameraTest, ViewAndProjectionMatricesAgreeWithWorldToScreen) {
    Camera& camera = MakeCamera("camera", {1, 5, -3}, {0, 0, 4});
    camera.SetFieldOfView(45.0f);
    const Vector3 point{2, 0, 3};
    // Matrices apply from right to left: world to view space first, then view to clip space.
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(point, 1.0f);
    const Vector3 screen = camera.WorldToScreen(point);
    // After the divide by w the visible range is -1 to 1; adding 1 and halving makes it 0 to 1,
    // which the screen size scales to pixels.
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * Screen::Width(), screen.x, PixelTolerance);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * Screen::Height(), screen.y, PixelTolerance);
    // Near maps to -1 and far to +1 in depth.
    const glm::vec4 nearClip = camera.ProjectionMatrix() * glm::vec4(0, 0, camera.NearClip(), 1);
    const glm::vec4 farClip = camera.ProjectionMatrix() * glm::vec4(0, 0, camera.FarClip(), 1);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("preview", {0, 0, 0}, {0, 0, 1}, false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& game = MakeCamera("game", {0, 0, 0}, {0, 0, 1});
    Camera& spare = MakeCamera("spare", {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::Main(), &game);
    game.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &spare);
    game.SetEnabled(true);
    spare.Owner().SetActive(false);
    // The spare still carries its main mark, but its inactive owner rules it out, so the choice
    // falls back to the re-enabled game camera.
    EXPECT_EQ(Camera::Main(), &game);
    Destroy(game.Owner());
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera being destroyed is no longer main";
}

TEST_F(CameraTest, TheHighestDepthRendersAndSwitchingPreviewOffReturnsToTheGame) {
    Camera& game = MakeCamera("game", {0, 0, 0}, {0, 0, 1});
    Camera& preview = MakeCamera("preview", {0, 0, 0}, {0, 0, 1}, false);
    preview.SetDepth(5.0f);
    // Depth 5 would win at once, so the preview starts inactive to show that an inactive camera
    // does not compete.
    preview.Owner().SetActive(false);
    EXPECT_EQ(Camera::Rendering(), &game);
    preview.Owner().SetActive(true);
    EXPECT_EQ(Camera::Rendering(), &preview);
    EXPECT_EQ(Camera::Main(), &game) << "the main camera does not change with the view";
    preview.Owner().SetActive(false);
    EXPECT_EQ(Camera::Rendering(), &game);
}

} // namespace
} // namespace engine::testing
