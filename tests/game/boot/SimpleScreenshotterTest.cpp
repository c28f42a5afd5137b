#include "boot/SimpleScreenshotter.h"

// The GL driver kept loaded for the sanitizer run, as the renderer's own tests do.
#include "../../engine/render/ResidentGlDrivers.h"
#include "RecordingScreenshotTaker.h"
#include "support/GameFixture.h"

#include "engine/input/ScriptedInput.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* OneScreenshotter =
    R"({"objects": [{"name": "Hud", "components": [{"type": "SimpleScreenshoter"}]}]})";

using RecordingTaker = game::testing::RecordingScreenshotTaker;

class SimpleScreenshotterTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screenshot::SetTaker(&taker);
    }
    void TearDown() override {
        engine::Screenshot::SetTaker(nullptr);
        GameFixture::TearDown();
    }

    // Key 1 goes down in the coming frame and stays held for `heldFrames`.
    void PressOne(int heldFrames = 1) {
        Scripted().PressKey(engine::Key::DIGIT_1);
        RunFrames(heldFrames);
        Scripted().ReleaseKey(engine::Key::DIGIT_1);
        RunFrames(1);
    }

    RecordingTaker taker;
};

// The name carries the logical screen's size, whatever the window's, and the
// counter; a held key is one picture, other keys none.
TEST_F(SimpleScreenshotterTest, KeyOneTakesOnePicturePerPressNamedByScreenAndCounter) {
    Load(OneScreenshotter);
    PressOne(5);
    for (engine::Key other : {engine::Key::DIGIT_2, engine::Key::DIGIT_0, engine::Key::F1, engine::Key::L}) {
        Scripted().PressKey(other);
        RunFrames(1);
        Scripted().ReleaseKey(other);
        RunFrames(1);
    }
    PressOne();

    EXPECT_THAT(taker.paths, ElementsAre("Screenshots/1080x1920_0.png", "Screenshots/1080x1920_1.png"));
}

// One counter for the process: two screenshoters in a scene take two pictures of
// one press under different names; a relaunch starts again from 0 and so
// overwrites the first run's files.
TEST_F(SimpleScreenshotterTest, EveryScreenshotterSharesOneCounterThatRestartsWithTheProcess) {
    Load(R"({"objects": [
        {"name": "Hud", "components": [{"type": "SimpleScreenshoter"}]},
        {"name": "Scene tools", "components": [{"type": "SimpleScreenshoter"}]}]})");
    PressOne();
    EXPECT_THAT(taker.paths, ElementsAre("Screenshots/1080x1920_0.png", "Screenshots/1080x1920_1.png"));

    Restart();
    taker.paths.clear();
    Load(OneScreenshotter);
    PressOne();
    EXPECT_THAT(taker.paths, ElementsAre("Screenshots/1080x1920_0.png"));
}

// The real picture, drawn offscreen, into a Screenshots folder beside the
// working directory, as a developer's run writes it.
class SimpleScreenshotterFileTest : public game::testing::GameFixture {
public:
    static void SetUpTestSuite() {
        engine::testing::KeepGlDriversResident();
        auto opened = engine::RenderSurface::OpenOffscreen();
        ASSERT_TRUE(opened) << opened.Error();
        surface = std::move(opened).Value();
    }
    static void TearDownTestSuite() { surface.reset(); }

protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_NE(surface, nullptr);
        surface->MakeCurrent();
        static std::atomic<int> counter{0};
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("nestwild-screenshots-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        auto renderer = engine::Renderer::Create(*surface, engine::Renderer::Schedule::EVERY_FRAME);
        ASSERT_TRUE(renderer) << renderer.Error();
        drawing = renderer->get();
        GetEngine().AddSystem(std::move(renderer).Value());
        Load(OneScreenshotter);
    }
    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        GameFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    void PressOne() {
        Scripted().PressKey(engine::Key::DIGIT_1);
        RunFrames(1);
        Scripted().ReleaseKey(engine::Key::DIGIT_1);
        RunFrames(1);
    }

    // Width and height from a PNG's header (bytes 16 to 23, big-endian).
    static std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        unsigned char header[24] = {};
        file.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&](int at) {
            return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
                   (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
        };
        return {word(16), word(20)};
    }

    static inline std::unique_ptr<engine::RenderSurface> surface;
    std::filesystem::path folder;
    std::filesystem::path previousFolder;
    engine::Renderer* drawing = nullptr;
};

TEST_F(SimpleScreenshotterFileTest, KeyOneWritesThePictureOfTheScreenIntoTheScreenshotsFolder) {
    PressOne();
    const std::filesystem::path written = folder / "Screenshots" / "1080x1920_0.png";
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(PngSize(written), std::make_pair(std::uint32_t{1080}, std::uint32_t{1920}));
}

// A file where the folder should be: one error line naming the picture, the
// frames go on, and the next press (the way cleared) writes under the next index.
TEST_F(SimpleScreenshotterFileTest, AScreenshotsFolderThatCannotBeWrittenCostsOneErrorLineAndTheGameGoesOn) {
    std::ofstream(folder / "Screenshots") << "a file where the folder should be";
    PressOne();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Screenshots/1080x1920_0.png"));
    EXPECT_THAT(errors[0], HasSubstr("not written"));

    const std::int64_t drawnBefore = drawing->FramesDrawn();
    RunFrames(3);
    EXPECT_EQ(drawing->FramesDrawn(), drawnBefore + 3);

    std::filesystem::remove(folder / "Screenshots");
    PressOne();
    EXPECT_TRUE(std::filesystem::exists(folder / "Screenshots" / "1080x1920_1.png"));
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
