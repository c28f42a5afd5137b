#include "engine/platform/ViewportFit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

struct FitCase {
    const char* what;
    int windowWidth;
    int windowHeight;
    int x, y, width, height;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
    *out << fit.what;
}

class ViewportFitTest : public ::testing::TestWithParam<FitCase> {};

// The portrait screen keeps its shape in any window: bars at the sides of a wide
// window, above and below in a tall one.
TEST_P(ViewportFitTest, ThePictureFitsCentredWithItsAspect) {
    const FitCase& fit = GetParam();
    const ViewportFit viewport(1080, 1920, fit.windowWidth, fit.windowHeight);
    EXPECT_EQ(viewport.X(), fit.x) << fit.what;
    EXPECT_EQ(viewport.Y(), fit.y) << fit.what;
    EXPECT_EQ(viewport.Width(), fit.width) << fit.what;
    EXPECT_EQ(viewport.Height(), fit.height) << fit.what;
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewportFitTest,
                         ::testing::Values(FitCase{"the same shape, half size", 540, 960, 0, 0, 540, 960},
                                           FitCase{"a landscape window", 1920, 1080, 656, 0, 608, 1080},
                                           FitCase{"a taller window", 540, 1200, 0, 120, 540, 960},
                                           FitCase{"a minimised window", 0, 0, 0, 0, 0, 0}));

// A click maps back onto the logical screen, y up; a click on a bar lands off it.
TEST(ViewportFitMapping, PointsOnTheWindowMapToTheLogicalScreen) {
    const ViewportFit fit(1080, 1920, 1920, 1080);
    const PicturePoint centre = fit.ToPicture(0.5f, 0.5f);
    EXPECT_NEAR(centre.x, 540.0f, 0.01f);
    EXPECT_NEAR(centre.y, 960.0f, 0.01f);
    // The window's upper left corner of the picture is the logical upper left.
    const PicturePoint corner = fit.ToPicture(656.0f / 1920.0f, 0.0f);
    EXPECT_NEAR(corner.x, 0.0f, 0.01f);
    EXPECT_NEAR(corner.y, 1920.0f, 0.01f);
    EXPECT_LT(fit.ToPicture(0.1f, 0.5f).x, 0.0f) << "on the left bar";
    const PicturePoint nowhere = ViewportFit(1080, 1920, 0, 0).ToPicture(0.5f, 0.5f);
    EXPECT_LT(nowhere.x, 0.0f);
}

} // namespace
} // namespace engine
