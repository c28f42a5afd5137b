#include "RenderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stb_image.h>
#include <string>
#include <unistd.h>

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Picture Decode(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    stbi_uc* decoded = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (decoded == nullptr) {
        return {};
    }
    // Files run top down; pictures bottom up, as the framebuffer does.
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    picture.rgba.resize(stride * static_cast<std::size_t>(picture.height));
    for (int row = 0; row < picture.height; ++row) {
        std::copy_n(decoded + static_cast<std::size_t>(picture.height - 1 - row) * stride, stride,
                    picture.rgba.data() + static_cast<std::size_t>(row) * stride);
    }
    stbi_image_free(decoded);
    return picture;
}

// The test scene in a real window under a virtual X server, and the same scene
// with no display at all, each in a process of its own (render_probe).
class WindowRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("nestwild-window-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the probe through `prefix` (which sets up its display); answers its exit status.
    int Probe(const std::string& prefix, const std::string& mode, const std::filesystem::path& picture,
              std::string& output) {
        const std::filesystem::path log = folder / (mode + ".log");
        const std::string command = prefix + " '" + std::string(NESTWILD_RENDER_PROBE) + "' " + mode + " '" +
                                    RenderTestAssets().string() + "' '" + picture.string() + "' > '" + log.string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        output = ReadText(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder;
};

// A window opens, draws 60 frames of the test scene, a scripted press on its
// button clicks it, and the screenshot shows every colour of the scene. The
// same scene drawn with no display gives the same picture, to the bit.
TEST_F(WindowRenderTest, AWindowUnderXvfbDrawsTheSceneAndHeadlessDrawsTheSame) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs the xvfb package)";
    }
    std::string output;
    const std::filesystem::path windowPicture = folder / "window.png";
    // Its own range of display numbers, apart from the game binary's window test
    // that ctest may run at the same time.
    ASSERT_EQ(Probe("xvfb-run -a -n 120 -s '-screen 0 1280x1024x24' env SDL_VIDEODRIVER=x11", "window", windowPicture,
                    output),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("(x11 window)"));
    EXPECT_THAT(output, HasSubstr("clicks 1"));
    EXPECT_THAT(output, HasSubstr("drawn 60"));
    const Picture window = Decode(windowPicture);
    ExpectTestScenePicture(window);

    const std::filesystem::path headlessPicture = folder / "headless.png";
    ASSERT_EQ(Probe("env -u DISPLAY -u WAYLAND_DISPLAY", "offscreen", headlessPicture, output), 0) << output;
    EXPECT_THAT(output, HasSubstr("offscreen"));
    EXPECT_THAT(output, HasSubstr("clicks 1"));
    const Picture headless = Decode(headlessPicture);
    ASSERT_EQ(headless.rgba.size(), window.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < window.rgba.size(); i += 4) {
        differing +=
            std::equal(window.rgba.begin() + i, window.rgba.begin() + i + 4, headless.rgba.begin() + i) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "pixels that differ between the window and the headless run";
}

} // namespace
} // namespace engine::testing
