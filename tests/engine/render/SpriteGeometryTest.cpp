/*
 * Measures the geometry built for filled sprites: each case in a table gives a sprite, fill method
 * and amount, and one parameterised test compares the resulting topology and covered area with the
 * expected ones. The area helper reads the points according to their topology. Area does not tell
 * which part is covered, so a separate test pins down where a quarter sweep starts and ends.
 */
#include "engine/render/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// Twice the signed area of an outline (or, for a fan, of the swept region).
float Area(const SpriteGeometry& geometry) {
    const auto& points = geometry.points;
    // A fan's first point is its hub and the rest its rim, so triangles are summed from the hub;
    // any other outline is summed edge by edge.
    const std::size_t first = geometry.topology == SpriteGeometry::Topology::FAN ? 1 : 0;
    float doubled = 0.0f;
    if (first == 1) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vector2 a = points[i] - points[0];
            const Vector2 b = points[i + 1] - points[0];
            doubled += a.x * b.y - a.y * b.x;
        }
        return std::abs(doubled) * 0.5f;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        // The modulo closes the outline from the last point to the first. With just the four
        // corners of the 200 × 100 rectangle, each edge adds 10000, and half of 40000 is 20000.
        const Vector2 b = points[(i + 1) % points.size()];
        doubled += a.x * b.y - a.y * b.x;
    }
    return std::abs(doubled) * 0.5f;
}

struct FillCase {
    const char* what;
    const char* sprite;
    ImageFillMethod method;
    float amount;
    SpriteGeometry::Topology topology;
    float area; // of a 200 × 100 rectangle or the ellipse in it
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// FillCase.
void PrintTo(const FillCase& fill, std::ostream* out) {
    *out << fill.what;
}

class SpriteGeometryTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(SpriteGeometryTest, CoversWhatTheFillShows) {
    const FillCase& fill = GetParam();
    SpriteGeometry geometry;
    SpriteGeometry::Build(fill.sprite, {-100.0f, -50.0f}, {100.0f, 50.0f}, fill.method, fill.amount, geometry);
    EXPECT_EQ(geometry.topology, fill.topology) << fill.what;
    if (fill.topology != SpriteGeometry::Topology::NOTHING) {
        // The 1 % leaves room for a curve made of straight edges: about 157 for the full ellipse.
        EXPECT_NEAR(Area(geometry), fill.area, fill.area * 0.01f) << fill.what;
    }
}

const float Ellipse = 3.14159265f * 100.0f * 50.0f;

// Straight fills of the rectangle expect amount × 20000; a radial quarter expects one 100 × 50
// quadrant, also 5000.
INSTANTIATE_TEST_SUITE_P(
    Fills, SpriteGeometryTest,
    ::testing::Values(FillCase{"no fill method shows it all", "", ImageFillMethod::NONE, 0.0f,
                               SpriteGeometry::Topology::CONVEX, 20000},
                      FillCase{"a horizontal fill covers from the left", "", ImageFillMethod::HORIZONTAL, 0.25f,
                               SpriteGeometry::Topology::CONVEX, 5000},
                      FillCase{"a vertical fill covers from the bottom", "", ImageFillMethod::VERTICAL, 0.5f,
                               SpriteGeometry::Topology::CONVEX, 10000},
                      FillCase{"an empty fill covers nothing", "", ImageFillMethod::HORIZONTAL, 0.0f,
                               SpriteGeometry::Topology::NOTHING, 0},
                      FillCase{"a radial fill sweeps a quarter of a rectangle", "", ImageFillMethod::RADIAL, 0.25f,
                               SpriteGeometry::Topology::FAN, 5000},
                      FillCase{"past half a turn the sweep is no longer convex", "", ImageFillMethod::RADIAL, 0.75f,
                               SpriteGeometry::Topology::FAN, 15000},
                      FillCase{"a full radial fill is the whole outline", "circle", ImageFillMethod::RADIAL, 1.0f,
                               SpriteGeometry::Topology::CONVEX, Ellipse},
                      FillCase{"a circle is the ellipse in its rectangle", "circle", ImageFillMethod::NONE, 1.0f,
                               SpriteGeometry::Topology::CONVEX, Ellipse},
                      FillCase{"half a circle from the left", "circle", ImageFillMethod::HORIZONTAL, 0.5f,
                               SpriteGeometry::Topology::CONVEX, Ellipse / 2}));

// A radial fill starts at the top and turns clockwise: a quarter covers the upper right.
TEST(SpriteGeometryRadial, AQuarterSweepIsTheUpperRight) {
    SpriteGeometry geometry;
    SpriteGeometry::Build("", {-100.0f, -50.0f}, {100.0f, 50.0f}, ImageFillMethod::RADIAL, 0.25f, geometry);
    ASSERT_EQ(geometry.topology, SpriteGeometry::Topology::FAN);
    EXPECT_EQ(geometry.points.front(), Vector2(0.0f, 0.0f));
    for (std::size_t i = 1; i < geometry.points.size(); ++i) {
        EXPECT_GE(geometry.points[i].x, -1e-4f);
        EXPECT_GE(geometry.points[i].y, -1e-4f);
    }
    // The rim starts straight above the centre and ends straight to its right, which fixes both
    // the start and the direction.
    EXPECT_NEAR(geometry.points[1].x, 0.0f, 1e-4f);
    EXPECT_NEAR(geometry.points.back().y, 0.0f, 1e-3f);
}

} // namespace
} // namespace engine
