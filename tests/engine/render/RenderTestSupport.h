#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine::testing {

// The render test scene (a ground, coloured primitives, a HUD with a button and
// filled images), also what the window probe loads as its first scene.
inline std::filesystem::path RenderTestAssets() {
    return NESTWILD_RENDER_TEST_ASSETS;
}

inline std::string RenderTestSceneText() {
    std::ifstream file(RenderTestAssets() / "scenes" / "BootScene.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A picture as the renderer reads it back: RGBA, bottom row first, so (x, y) are
// logical screen pixels from the lower left, as the UI positions them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    struct Pixel {
        int r, g, b, a;
    };

    Pixel At(int x, int y) const {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    template <class Predicate> int Count(Predicate predicate) const {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                count += predicate(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

inline bool Near(Picture::Pixel pixel, int r, int g, int b, int tolerance = 2) {
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
           std::abs(pixel.b - b) <= tolerance;
}

inline ::testing::AssertionResult PixelIs(const Picture& picture, int x, int y, int r, int g, int b) {
    const Picture::Pixel pixel = picture.At(x, y);
    if (Near(pixel, r, g, b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << pixel.r << ", " << pixel.g
                                         << ", " << pixel.b << "), expected (" << r << ", " << g << ", " << b << ")";
}

// What the test scene must show, whatever drew it: the sky, the ground and each
// primitive's colour, the HUD's button, the half-filled bar, the radial fill, the
// turned arrow, and nothing of the panel hidden by a scale of 0.
inline void ExpectTestScenePicture(const Picture& picture) {
    ASSERT_EQ(picture.width, 1080);
    ASSERT_EQ(picture.height, 1920);
    EXPECT_TRUE(PixelIs(picture, 540, 1910, 140, 199, 237)) << "sky above the ground";
    // The button (0.85, 0.1, 0.75) away from its caption; the caption is white text on it.
    EXPECT_TRUE(PixelIs(picture, 360, 240, 217, 26, 191));
    int captionPixels = 0;
    for (int y = 240; y < 360; ++y) {
        for (int x = 360; x < 720; ++x) {
            captionPixels += Near(picture.At(x, y), 255, 255, 255, 10) ? 1 : 0;
        }
    }
    EXPECT_GT(captionPixels, 800) << "the caption's white text";
    // The bar is filled from the left, half way.
    EXPECT_TRUE(PixelIs(picture, 300, 1700, 26, 217, 230));
    EXPECT_TRUE(PixelIs(picture, 530, 1700, 26, 217, 230));
    EXPECT_FALSE(Near(picture.At(560, 1700), 26, 217, 230, 30)) << "past the fill";
    // The cooldown ring is swept clockwise from the top to 70 %: the right side
    // and the bottom are covered, the upper left is not.
    EXPECT_TRUE(PixelIs(picture, 960, 1500, 255, 153, 0));
    EXPECT_TRUE(PixelIs(picture, 900, 1440, 255, 153, 0));
    EXPECT_FALSE(Near(picture.At(850, 1530), 255, 153, 0, 30));
    // The arrow stands on its pivot turned 30 degrees anticlockwise: its middle
    // is up and to the left of the pivot, not straight above it.
    EXPECT_TRUE(PixelIs(picture, 130, 1587, 242, 242, 242));
    EXPECT_FALSE(Near(picture.At(185, 1650), 242, 242, 242, 20));
    // The panel of scale 0 leaves nothing black behind.
    EXPECT_EQ(picture.Count([](Picture::Pixel p) { return p.r < 8 && p.g < 8 && p.b < 8; }), 0);
    // The 3D scene under its sun: every shape's colour shows, lit or in shade.
    auto dominant = [](int a, int b, int c) { return a > b + 60 && a > c + 60; };
    EXPECT_GT(picture.Count([&](Picture::Pixel p) { return dominant(p.r, p.g, p.b); }), 2000) << "the red box";
    EXPECT_GT(picture.Count([&](Picture::Pixel p) { return dominant(p.b, p.r, p.g); }), 2000) << "the blue ball";
    EXPECT_GT(picture.Count([&](Picture::Pixel p) { return dominant(p.g, p.r, p.b); }), 200000) << "the ground";
    EXPECT_GT(picture.Count([](Picture::Pixel p) { return p.r > 150 && p.g > 130 && p.b < 60; }), 1000)
        << "the yellow post";
}

} // namespace engine::testing
