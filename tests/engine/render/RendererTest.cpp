#include "engine/render/Renderer.h"

#include "RenderTestSupport.h"
#include "ResidentGlDrivers.h"

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/input/Key.h"
#include "engine/platform/EglSurface.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stb_image.h>
#include <unistd.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One offscreen context for the whole suite (opening one costs a tenth of a
// second); a renderer of its own for each test.
class RendererTest : public RuntimeFixture {
public:
    static void SetUpTestSuite() {
        KeepGlDriversResident();
        auto opened = RenderSurface::OpenOffscreen();
        ASSERT_TRUE(opened) << opened.Error();
        surface = std::move(opened).Value();
    }
    static void TearDownTestSuite() { surface.reset(); }

protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ASSERT_NE(surface, nullptr);
        surface->MakeCurrent();
        static std::atomic<int> counter{0};
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("nestwild-render-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RuntimeFixture::TearDown();
    }

    Renderer& Attach(Renderer::Schedule schedule = Renderer::Schedule::EVERY_FRAME) {
        auto created = Renderer::Create(*surface, schedule);
        EXPECT_TRUE(created) << created.Error();
        Renderer& renderer = **created;
        GetEngine().AddSystem(std::move(created).Value());
        return renderer;
    }

    static Picture Read(Renderer& renderer) {
        Picture picture{1080, 1920, {}};
        renderer.ReadFrame(picture.rgba);
        return picture;
    }

    static std::unique_ptr<RenderSurface> surface;
    std::filesystem::path folder;
};

std::unique_ptr<RenderSurface> RendererTest::surface;

TEST_F(RendererTest, DrawsTheTestSceneIntoItsFrame) {
    Renderer& renderer = Attach();
    ASSERT_FALSE(Load(RenderTestSceneText()).empty());
    RunFrames(3);
    EXPECT_EQ(renderer.FramesDrawn(), 3);
    ExpectTestScenePicture(Read(renderer));
}

// The picture is taken after the frame that asked for it is drawn, into folders
// made on the way, and holds exactly that frame.
TEST_F(RendererTest, AScreenshotHoldsTheFrameItWasAskedIn) {
    Renderer& renderer = Attach();
    ASSERT_FALSE(Load(RenderTestSceneText()).empty());
    RunFrames(1);
    const std::filesystem::path path = folder / "shots" / "deeper" / "frame.png";
    Screenshot::Capture(path.string());
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing before the frame is drawn";
    RunFrames(1);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_THAT(EngineLines(), ::testing::Contains("Screenshot: " + path.string()));

    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    const Picture frame = Read(renderer);
    ASSERT_EQ(width, frame.width);
    ASSERT_EQ(height, frame.height);
    // The file runs top down, the framebuffer bottom up.
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* fileRow = decoded + static_cast<std::size_t>(height - 1 - y) * width * 4;
        const std::uint8_t* frameRow = frame.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        differing += std::equal(fileRow, fileRow + width * 4, frameRow) ? 0 : 1;
    }
    stbi_image_free(decoded);
    EXPECT_EQ(differing, 0) << "rows of the file that differ from the frame";
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenCostsOneErrorLineAndTheGameGoesOn) {
    Renderer& renderer = Attach();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    const std::string path = (folder / "blocker" / "shot.png").string();
    Screenshot::Capture(path);
    RunFrames(1);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(path));
    EXPECT_THAT(errors[0], HasSubstr("not written"));
    RunFrames(2);
    EXPECT_EQ(renderer.FramesDrawn(), 3);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RendererTest, WithoutARendererAScreenshotIsOneErrorLine) {
    Screenshot::Capture((folder / "never.png").string());
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing is drawn in this run")));
    EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
}

// Every kind of context draws the same picture, because every frame goes into a
// framebuffer of ours: here the fallback for machines where the window
// library's offscreen driver gives no context.
TEST_F(RendererTest, EglSurfacelessContextsDrawTheSamePicture) {
    Renderer& renderer = Attach();
    ASSERT_FALSE(Load(RenderTestSceneText()).empty());
    RunFrames(2);
    // Particles move with time, which advanced at the end of the frame: both
    // pictures are drawn at this same moment.
    renderer.Render();
    const Picture offscreenWindow = Read(renderer);

    auto opened = EglSurface::Open();
    ASSERT_TRUE(opened) << opened.Error();
    std::unique_ptr<EglSurface> egl = std::move(opened).Value();
    Picture surfaceless{1080, 1920, {}};
    {
        // Drawn by hand, outside the engine: its GL objects go with the EGL context.
        auto eglRenderer = Renderer::Create(*egl, Renderer::Schedule::EVERY_FRAME);
        ASSERT_TRUE(eglRenderer) << eglRenderer.Error();
        (*eglRenderer)->Render();
        (*eglRenderer)->ReadFrame(surfaceless.rgba);
    }
    egl.reset();
    surface->MakeCurrent();
    EXPECT_TRUE(offscreenWindow.rgba == surfaceless.rgba);
    ExpectTestScenePicture(surfaceless);
}

// Headless runs draw only the frames that take a picture; that frame shows what
// a window would have shown at that moment.
TEST_F(RendererTest, OffscreenRunsDrawOnlyTheFramesThatTakeAPicture) {
    Renderer& renderer = Attach(Renderer::Schedule::FRAMES_WITH_CAPTURES);
    ASSERT_FALSE(Load(RenderTestSceneText()).empty());
    RunFrames(5);
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    Screenshot::Capture((folder / "one.png").string());
    RunFrames(3);
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "one.png"));
    ExpectTestScenePicture(Read(renderer));
}

// The scene browser is ImGui's, and ImGui takes its pointer from the engine's input
// layer: a scripted key opens it and a scripted pointer over it is ImGui's.
TEST_F(RendererTest, InDevModeAKeyOpensTheSceneBrowserAndScriptedInputReachesIt) {
    App::SetDevMode(true);
    Renderer& renderer = Attach();
    ASSERT_FALSE(Load(RenderTestSceneText()).empty());
    RunFrames(1);
    EXPECT_FALSE(renderer.Browser().Visible());
    Scripted().PressKey(DevSceneBrowser::ToggleKey);
    RunFrames(1);
    Scripted().ReleaseKey(DevSceneBrowser::ToggleKey);
    EXPECT_TRUE(renderer.Browser().Visible());
    // The scene browser opens in the upper left corner; the engine's y runs up.
    Scripted().MovePointer(200.0f, 1700.0f);
    RunFrames(2);
    EXPECT_TRUE(renderer.Gui().WantsPointer());
    Scripted().MovePointer(900.0f, 200.0f);
    RunFrames(2);
    EXPECT_FALSE(renderer.Gui().WantsPointer());
    App::SetDevMode(false);
}

} // namespace
} // namespace engine::testing
