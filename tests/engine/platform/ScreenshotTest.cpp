/*
 * Checks the two halves of saving a picture: handing a capture request to the installed taker, and
 * writing pixels to a PNG. The taker is process-wide state, so the first test installs its own and
 * removes it again. PNG failures come back as optional text, with nullopt meaning success.
 */
#include "engine/platform/Screenshot.h"

#include "../base/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/PngFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RecordingTaker : public ScreenshotTaker {
public:
    void RequestCapture(std::string path) override { paths.push_back(std::move(path)); }
    std::vector<std::string> paths;
};

TEST(ScreenshotTest, CapturesGoToWhoeverTakesThePictures) {
    RecordingTaker taker;
    Screenshot::SetTaker(&taker);
    Screenshot::Capture("Screenshots/1080x1920_0.png");
    Screenshot::Capture("Screenshots/1080x1920_1.png");
    // Clears the pointer to a local before it dangles, and sets up the case below, where no taker
    // is installed.
    Screenshot::SetTaker(nullptr);
    EXPECT_THAT(taker.paths, ElementsAre("Screenshots/1080x1920_0.png", "Screenshots/1080x1920_1.png"));

    Log::SetConsoleOutput(false);
    Log::StartCapture();
    Screenshot::Capture("Screenshots/lost.png");
    const auto lines = Log::TakeCaptured();
    Log::StopCapture();
    Log::SetConsoleOutput(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::ERROR);
    EXPECT_THAT(lines[0].text, HasSubstr("'Screenshots/lost.png' not written"));
}

TEST(PngFileTest, WritesIntoNewFoldersAndNamesWhatStoppedIt) {
    TempFolder folder;
    // Four bytes per pixel: 2 * 3 * 4 = 24.
    const std::vector<std::uint8_t> pixels(2 * 3 * 4, 200);
    EXPECT_EQ(WritePng(folder / "a/b/picture.png", 2, 3, pixels), std::nullopt);
    // A PNG signature alone is 8 bytes, so more must follow it.
    EXPECT_GT(std::filesystem::file_size(folder / "a/b/picture.png"), 8u);

    std::ofstream(folder / "blocker") << "a file, not a folder";
    const auto blocked = WritePng(folder / "blocker/picture.png", 2, 3, pixels);
    ASSERT_TRUE(blocked.has_value());
    EXPECT_THAT(*blocked, HasSubstr("cannot create the folder"));
    EXPECT_THAT(*blocked, HasSubstr("blocker"));

    // 5 bytes instead of 24 must be refused without leaving a file.
    const auto tooShort = WritePng(folder / "short.png", 2, 3, std::vector<std::uint8_t>(5));
    ASSERT_TRUE(tooShort.has_value());
    EXPECT_FALSE(std::filesystem::exists(folder / "short.png"));
}

} // namespace
} // namespace engine
