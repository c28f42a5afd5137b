#include "ui/BorderArrowLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using nestwild::ui::BorderArrowLayout;

namespace {

using Kind = BorderArrowLayout::Kind;
using engine::Vector2;
using engine::Vector3;

constexpr float Front = 10.0f;
constexpr float Behind = -10.0f;

// The portrait screen with a border offset of 40 pixels.
const BorderArrowLayout Layout(1080.0f, 1920.0f, 40.0f);

TEST(BorderArrowLayoutTest, ScreenValuesComeFromTheScreenSizeAndTheBorderOffset) {
    EXPECT_EQ(Layout.ScreenXh(), 500.0f);
    EXPECT_EQ(Layout.ScreenYh(), 920.0f);
    EXPECT_FLOAT_EQ(Layout.ScreenTangent(), 1.84f);
    EXPECT_EQ(Layout.Center(), (Vector2{540.0f, 960.0f}));
}

TEST(BorderArrowLayoutTest, PlacesThePivotOnTheBorderOnTheTargetOrFarAway) {
    struct Case {
        const char* name;
        Vector3 screenPoint;
        bool viewInScreen;
        float centerOffZone;
        Kind kind;
        Vector3 position;
        Vector2 direction; // only the way it points matters
    };
    const Case cases[] = {
        {"off the right edge", {2000, 960, Front}, false, 0.1f, Kind::BORDER, {1040, 960, 0}, {1, 0}},
        {"off the left edge", {-1000, 960, Front}, false, 0.1f, Kind::BORDER, {40, 960, 0}, {-1, 0}},
        {"above the top, straight up", {540, 3000, Front}, false, 0.1f, Kind::BORDER, {540, 1880, 0}, {0, 1}},
        {"below the bottom", {540, -500, Front}, false, 0.1f, Kind::BORDER, {540, 40, 0}, {0, -1}},
        // rel (400, 1200), slope 3 is above 1.84: the line leaves through the top, x = 920 / 3
        {"up and to the right", {940, 2160, Front}, false, 0.1f, Kind::BORDER, {540 + 920.0f / 3, 1880, 0}, {1, 3}},
        // exactly the screen's diagonal counts as the side edge: the corner
        {"along the diagonal", {1540, 2800, Front}, false, 0.1f, Kind::BORDER, {1040, 1880, 0}, {1000, 1840}},
        // negated to (-100, -200): rel (-640, -1160), slope 1.8125, left edge near the bottom
        {"behind the camera", {100, 200, Behind}, false, 0.1f, Kind::BORDER, {40, 53.75f, 0}, {-640, -1160}},
        // a target right behind projects onto the centre; negated, it goes to the left edge
        {"behind the camera, mirrored on screen",
         {540, 960, Behind},
         true,
         0.0f,
         Kind::BORDER,
         {40, 960 - 500.0f * 1920 / 1080, 0},
         {-1080, -1920}},
        {"on screen, not shown there", {700, 1200, Front}, false, 0.1f, Kind::PARKED, {5400, 9600, 0}, {0, 0}},
        {"on screen, shown on it", {840, 1360, Front}, true, 0.1f, Kind::ON_TARGET, {840, 1360, 0}, {300, 400}},
        // 50 px from the centre: 2 500 is below 500 * 500 * 0.1 = 25 000
        {"near the centre", {590, 960, Front}, true, 0.1f, Kind::PARKED, {5400, 9600, 0}, {0, 0}},
        // with a zone of 0.25 the edge is 250 px from the centre: on it is shown, inside it is not
        {"at the edge of the centre zone", {540, 1210, Front}, true, 0.25f, Kind::ON_TARGET, {540, 1210, 0}, {0, 1}},
        {"just inside the centre zone", {540, 1209, Front}, true, 0.25f, Kind::PARKED, {5400, 9600, 0}, {0, 0}},
        // the border test is strictly greater: on the inset line is still on screen
        {"on the inset line", {1040, 960, Front}, true, 0.1f, Kind::ON_TARGET, {1040, 960, 0}, {1, 0}},
        {"just past the inset line", {1040.5f, 960, Front}, true, 0.1f, Kind::BORDER, {1040, 960, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BorderArrowLayout::Placement placement =
            Layout.Place(c.screenPoint, c.viewInScreen, c.centerOffZone, {1.0f, 1.0f});
        EXPECT_EQ(placement.kind, c.kind);
        EXPECT_NEAR(placement.localPosition.x, c.position.x, 1e-3f);
        EXPECT_NEAR(placement.localPosition.y, c.position.y, 1e-3f);
        EXPECT_EQ(placement.localPosition.z, 0.0f);
        if (c.kind == Kind::PARKED) {
            continue;
        }
        const Vector2 direction{placement.direction.x, placement.direction.y};
        EXPECT_NEAR(direction.x * c.direction.y - direction.y * c.direction.x, 0.0f, 1e-3f) << "parallel";
        EXPECT_GT(direction.x * c.direction.x + direction.y * c.direction.y, 0.0f) << "same way";
        EXPECT_EQ(placement.direction.z, 0.0f);
    }
}

// The container's children use pixels divided by its scale; a parked arrow is
// not divided (it only has to be far away).
TEST(BorderArrowLayoutTest, DividesByTheContainerScaleExceptWhenParked) {
    const auto border = Layout.Place({2000, 960, Front}, false, 0.1f, {2.0f, 4.0f});
    EXPECT_EQ(border.localPosition, (Vector3{520, 240, 0}));
    const auto onTarget = Layout.Place({840, 1360, Front}, true, 0.1f, {2.0f, 4.0f});
    EXPECT_EQ(onTarget.localPosition, (Vector3{420, 340, 0}));
    const auto parked = Layout.Place({700, 1200, Front}, false, 0.1f, {2.0f, 4.0f});
    EXPECT_EQ(parked.localPosition, (Vector3{5400, 9600, 0}));
}

} // namespace
