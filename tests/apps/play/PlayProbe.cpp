// Plays the real game in a window under a virtual X server, as a developer
// would: dev mode, the real start-up (BootScene, then GameScene behind the
// curtain), then a mouse drag pushed into the window's own event queue, which
// the joystick turns into steering. While the hero walks a picture is taken;
// after the drag key 1 asks the HUD's screenshoter for the developer picture.
// The probe checks what a player would see and prints one line per check:
//
//     nestwild_play_probe OUT_DIR
//
// runs with OUT_DIR as its working directory (the developer picture goes to
// OUT_DIR/Screenshots/), writes OUT_DIR/walking.png and exits 0 when every
// check holds. The play test starts it under xvfb-run as a process of its own.

#include "../../engine/render/ResidentGlDrivers.h"
#include "GameSetup.h"
#include "boot/GameBootstrapper.h"
#include "boot/LoadingCurtain.h"
#include "characters/Player.h"

#include "engine/base/Log.h"
#include "engine/base/MemoryPreferencesStore.h"
#include "engine/base/Random.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowInput.h"
#include "engine/navigation/NavGround.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/ViewportFit.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"
#include "engine/ui/Camera.h"

#include <SDL.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stb_image.h>
#include <string>
#include <vector>

namespace {

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
constexpr float FrameTime = 1.0f / 60.0f;
// The start-up takes a little over two seconds (a second's held-back load, a
// second's fade); this is far more than enough.
constexpr int StartUpFrames = 600;
// The drag in window pixels, from the lower middle of the window straight up:
// the stick is pushed to its full range, so the hero walks away from the camera.
constexpr int DragX = 270;
constexpr int DragFromY = 760;
constexpr int DragToY = 600;
constexpr int DragSteps = 10;
constexpr int HoldFrames = 60;
constexpr int PictureAtHoldFrame = 40;
constexpr float LeastWalk = 1.0f;
// Around the hero's feet-to-head point on the picture, in logical pixels.
constexpr int HeroBox = 70;
constexpr const char* DeveloperPicture = "Screenshots/1080x1920_0.png";

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // top row first, as the file runs

    static std::optional<Picture> Read(const std::filesystem::path& path) {
        Picture picture;
        int channels = 0;
        stbi_uc* decoded = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (decoded == nullptr) {
            return std::nullopt;
        }
        picture.rgba.assign(decoded, decoded + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(decoded);
        return picture;
    }

    // (x, y) in logical screen pixels from the lower left, as the game places things.
    const std::uint8_t* At(int x, int y) const {
        const int row = height - 1 - y;
        return rgba.data() + (static_cast<std::size_t>(row) * width + x) * 4;
    }
};

// A lit surface shows its colour times a light factor (ambient share up to full
// light), so a pixel is of a colour when it is a multiple of it within that range.
bool OfColour(const std::uint8_t* pixel, const engine::Color& colour) {
    const glm::vec3 authored{colour.r * 255.0f, colour.g * 255.0f, colour.b * 255.0f};
    const glm::vec3 seen{pixel[0], pixel[1], pixel[2]};
    const float lengthSquared = glm::dot(authored, authored);
    if (lengthSquared < 1.0f) {
        return glm::length(seen) < 12.0f;
    }
    const float light = glm::dot(seen, authored) / lengthSquared;
    if (light < 0.3f || light > 1.08f) {
        return false;
    }
    const glm::vec3 off = seen - light * authored;
    return std::abs(off.x) <= 10.0f && std::abs(off.y) <= 10.0f && std::abs(off.z) <= 10.0f;
}

bool OfAnyColour(const std::uint8_t* pixel, const std::vector<engine::Color>& colours) {
    for (const engine::Color& colour : colours) {
        if (OfColour(pixel, colour)) {
            return true;
        }
    }
    return false;
}

// Pixels in the box of one of `colours` and of none of `others`.
int CountOfColours(const Picture& picture, const std::vector<engine::Color>& colours,
                   const std::vector<engine::Color>& others, int left, int bottom, int right, int top) {
    int count = 0;
    for (int y = std::max(bottom, 0); y < std::min(top, picture.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, picture.width); ++x) {
            const std::uint8_t* pixel = picture.At(x, y);
            count += OfAnyColour(pixel, colours) && !OfAnyColour(pixel, others) ? 1 : 0;
        }
    }
    return count;
}

std::string Text(const glm::vec3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

// Events the window library delivers as if a player made them.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

class Checks {
public:
    void Expect(bool holds, const std::string& what) {
        std::cout << (holds ? "ok: " : "FAILED: ") << what << "\n";
        _failed = _failed || !holds;
    }
    bool Failed() const { return _failed; }

private:
    bool _failed = false;
};

// The game as the window run drives it, one fixed-length frame at a time, so
// that the moments of the script do not depend on the machine's speed.
class WindowFrames {
public:
    WindowFrames(engine::Engine& engine, engine::RenderSurface& window, engine::Renderer& renderer,
                 engine::WindowInput& input)
        : _engine(engine), _window(window), _renderer(renderer), _input(input) {}

    // False once the window is closed or a scene failed to build.
    bool Frame() {
        _events.clear();
        _window.PollEvents(_events);
        _input.SetViewport(engine::ViewportFit(engine::Screen::Width(), engine::Screen::Height(),
                                               _window.DrawableWidth(), _window.DrawableHeight()));
        for (const engine::WindowEvent& event : _events) {
            if (event.kind == engine::WindowEvent::Kind::QUIT) {
                return false;
            }
            _input.Push(event);
        }
        _engine.Frame(FrameTime);
        _renderer.Present();
        return _engine.LoadFailure().empty();
    }

private:
    engine::Engine& _engine;
    engine::RenderSurface& _window;
    engine::Renderer& _renderer;
    engine::WindowInput& _input;
    std::vector<engine::WindowEvent> _events;
};

std::vector<engine::Color> ShapeColours(engine::SceneObject& object) {
    std::vector<engine::Color> colours;
    for (const engine::Shape* shape : object.GetAllInChildren<engine::Shape>(false)) {
        colours.push_back(shape->GetColor());
    }
    return colours;
}

// Everything after the window and the game are up.
int Play(engine::Engine& engine, GameSetup& setup, engine::RenderSurface& window, engine::Renderer& renderer,
         engine::WindowInput& input, const std::filesystem::path& out) {
    Checks checks;
    if (!setup.Start()) {
        std::cout << "FAILED: the game did not start\n";
        return 1;
    }
    WindowFrames player(engine, window, renderer, input);
    engine::Ref<nestwild::boot::LoadingCurtain> curtain =
        engine::FindFirst<nestwild::boot::GameBootstrapper>(engine)->LoadingCurtain;
    int frame = 0;
    while (frame < StartUpFrames &&
           (engine.Scenes().ActiveSceneName() != "GameScene" || (curtain.Alive() && curtain->Owner().ActiveSelf()))) {
        if (!player.Frame()) {
            std::cout << "FAILED: the run stopped during the start-up\n";
            return 1;
        }
        ++frame;
    }
    checks.Expect(engine.Scenes().ActiveSceneName() == "GameScene",
                  "the game scene runs after " + std::to_string(frame) + " frames of start-up");
    checks.Expect(curtain.Alive() && !curtain->Owner().ActiveSelf(), "the loading curtain has faded away");

    nestwild::characters::Player* hero = engine::FindFirst<nestwild::characters::Player>(engine);
    engine::NavGround* ground = engine::FindFirst<engine::NavGround>(engine);
    checks.Expect(hero != nullptr, "the game scene has a hero");
    checks.Expect(ground != nullptr, "the game scene has a walkable ground");
    if (hero == nullptr || ground == nullptr) {
        return 1;
    }
    const engine::Ref<engine::Transform> heroTransform(hero->GetTransform());
    const glm::vec3 before = heroTransform->Position();

    PushMouse(SDL_MOUSEBUTTONDOWN, DragX, DragFromY);
    player.Frame();
    for (int step = 1; step <= DragSteps; ++step) {
        PushMouse(SDL_MOUSEMOTION, DragX, DragFromY + (DragToY - DragFromY) * step / DragSteps);
        player.Frame();
    }
    const std::filesystem::path walking = out / "walking.png";
    glm::vec3 heroOnScreen{};
    for (int held = 0; held < HoldFrames; ++held) {
        if (held == PictureAtHoldFrame) {
            engine::Screenshot::Capture(walking.string());
        }
        player.Frame();
        if (held == PictureAtHoldFrame && engine::Camera::Main() != nullptr && heroTransform) {
            // Half way up the hero's body, where it shows best from above.
            heroOnScreen = engine::Camera::Main()->WorldToScreen(heroTransform->Position() + glm::vec3(0, 0.9f, 0));
        }
    }
    PushMouse(SDL_MOUSEBUTTONUP, DragX, DragToY);
    for (int settle = 0; settle < 30; ++settle) {
        player.Frame();
    }
    const glm::vec3 after = heroTransform ? heroTransform->Position() : before;
    const float walked = glm::length(after - before);
    char walkedText[32];
    std::snprintf(walkedText, sizeof walkedText, "%.2f", walked);
    checks.Expect(walked >= LeastWalk, std::string("the drag walked the hero ") + walkedText + " m, from " +
                                           Text(before) + " to " + Text(after));
    checks.Expect(after.z > before.z, "pushed up, the hero walked away from the camera (+z)");

    const std::optional<Picture> picture = Picture::Read(walking);
    checks.Expect(picture.has_value(), "the picture of the walk was written: " + walking.string());
    if (picture) {
        const std::vector<engine::Color> groundColours = ShapeColours(ground->Owner());
        const int groundPixels = CountOfColours(*picture, groundColours, {}, 0, 0, picture->width, picture->height);
        checks.Expect(groundPixels > picture->width * picture->height / 10,
                      "the ground's colour fills " + std::to_string(groundPixels) + " pixels of the picture");
        const int x = static_cast<int>(heroOnScreen.x);
        const int y = static_cast<int>(heroOnScreen.y);
        const int heroPixels = CountOfColours(*picture, ShapeColours(hero->Owner()), groundColours, x - HeroBox,
                                              y - HeroBox, x + HeroBox, y + HeroBox);
        checks.Expect(heroOnScreen.z > 0.0f && heroPixels >= 300,
                      "the hero's colours, told apart from the ground's, show " + std::to_string(heroPixels) +
                          " pixels around its place on the " + "picture (" + std::to_string(x) + ", " +
                          std::to_string(y) + ")");
    }

    std::filesystem::remove(out / DeveloperPicture);
    PushKey(SDL_KEYDOWN, SDLK_1);
    player.Frame();
    PushKey(SDL_KEYUP, SDLK_1);
    for (int settle = 0; settle < 3; ++settle) {
        player.Frame();
    }
    const std::optional<Picture> developer = Picture::Read(out / DeveloperPicture);
    checks.Expect(developer.has_value() && developer->width == engine::Screen::Width() &&
                      developer->height == engine::Screen::Height(),
                  std::string("key 1 wrote ") + DeveloperPicture + " at the logical screen's size");
    checks.Expect(engine::Log::ErrorCount() == 0, "no error line: " + std::to_string(engine::Log::ErrorCount()));
    return checks.Failed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: nestwild_play_probe OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(out);
    std::filesystem::current_path(out);
    engine::testing::KeepGlDriversResident();
    engine::App::SetDevMode(true);
    engine::Random::Seed(7);
    engine::MemoryPreferencesStore store;
    engine::App::SetPreferences(&store);

    engine::WindowRequest request;
    request.width = WindowWidth;
    request.height = WindowHeight;
    request.vsync = false;
    auto opened = engine::RenderSurface::OpenWindow(request);
    if (!opened) {
        std::cout << "FAILED: no window: " << opened.Error() << "\n";
        return 1;
    }
    std::unique_ptr<engine::RenderSurface> window = std::move(opened).Value();
    std::cout << "surface " << window->Description() << "\n";
    int status = 0;
    {
        engine::Engine engine;
        Options options;
        GameSetup setup(engine, options);
        auto created = engine::Renderer::Create(*window, engine::Renderer::Schedule::EVERY_FRAME);
        if (!created) {
            std::cout << "FAILED: no renderer: " << created.Error() << "\n";
            return 1;
        }
        engine::Renderer& renderer = **created;
        engine.AddSystem(std::move(created).Value());
        engine::WindowInput& input = engine.FindSystem<engine::InputSystem>()->AddSource<engine::WindowInput>();
        status = Play(engine, setup, *window, renderer, input, out);
        engine.Quit();
    }
    engine::App::SetPreferences(nullptr);
    return status;
}
