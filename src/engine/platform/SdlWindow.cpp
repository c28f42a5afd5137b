/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's events into the engine's
 * own. Open starts the video library, sets the GL attributes, creates window and context in that
 * order and hands them to the object, whose destructor releases them. PollEvents drains the SDL
 * queue and reports pointer positions as fractions of the window from its upper left corner,
 * whether they come from mouse or finger. A hidden window reports no size, presents nothing and
 * opens no rumble device.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/platform/SdlLibrary.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr int LogicalWidth = 1080;
constexpr int LogicalHeight = 1920;
// Leaves room for the desktop's panels and the window's title bar.
constexpr double DesktopShare = 0.9;

// tolower is undefined for negative values, which a plain char can hold for bytes above 127, hence
// the unsigned char. Left Shift becomes left shift.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The logical portrait screen, scaled down (never up) to fit the usable desktop.
void FitToDesktop(const SdlLibrary& sdl, int& width, int& height) {
    // These values stand if both queries below fail: the scale is then 0.9 and the window 972 x
    // 1728.
    SDL_Rect usable{0, 0, LogicalWidth, LogicalHeight};
    if (sdl.GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode mode;
        if (sdl.GetDesktopDisplayMode(0, &mode) == 0) {
            usable.w = mode.w;
            usable.h = mode.h;
        }
    }
    // The tighter side decides. A usable area of 1920 x 1080 gives 1.6 across and 0.50625 down, so
    // the window is 546 x 972, with the fraction cut off; the 1.0 keeps a large desktop from
    // enlarging it.
    const double scale =
        std::min({1.0, usable.w * DesktopShare / LogicalWidth, usable.h * DesktopShare / LogicalHeight});
    width = std::max(1, static_cast<int>(LogicalWidth * scale));
    height = std::max(1, static_cast<int>(LogicalHeight * scale));
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

Result<std::unique_ptr<SdlWindow>, std::string> SdlWindow::Open(const WindowRequest& request, const char* driver,
                                                                bool hidden) {
    Result<const SdlLibrary*, std::string> library = SdlLibrary::Load();
    if (!library) {
        return Failure("cannot start the window system: " + library.Error());
    }
    const SdlLibrary& sdl = **library;
    if (driver != nullptr) {
        // Over the environment too: a headless run must not open a window on a
        // desktop that happens to be there.
        sdl.SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    if (sdl.Init(SDL_INIT_VIDEO) != 0) {
        return Failure(std::string("cannot start the window system: ") + sdl.GetError());
    }
    int width = request.width;
    int height = request.height;
    // One missing side replaces both: a request of 800 x 0 loses its 800.
    if (width <= 0 || height <= 0) {
        FitToDesktop(sdl, width, height);
    }
    // SDL reads these when it creates the window and the context, so they must be set before
    // either.
    sdl.GlSetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl.GlSetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl.GlSetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl.GlSetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into a framebuffer of our own; the window only receives a blit.
    sdl.GlSetAttribute(SDL_GL_DEPTH_SIZE, 0);
    sdl.GlSetAttribute(SDL_GL_STENCIL_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    const std::string what = "an OpenGL 3.3 core context for a " + SizeText(width, height) + " window (" +
                             (sdl.GetCurrentVideoDriver() ? sdl.GetCurrentVideoDriver() : "no driver") + ")";
    SDL_Window* window =
        sdl.CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        // The text before the clean-up, which may reset the library's last error.
        Failure failure("cannot create " + what + ": " + sdl.GetError());
        sdl.Quit();
        return failure;
    }
    SDL_GLContext context = sdl.GlCreateContext(window);
    if (context == nullptr) {
        Failure failure("cannot create " + what + ": " + sdl.GetError());
        sdl.DestroyWindow(window);
        sdl.Quit();
        return failure;
    }
    sdl.GlMakeCurrent(window, context);
    // The swap interval applies to the current context, so the call above comes first. When -1 is
    // accepted neither branch runs and adaptive sync stays on.
    if (!hidden && request.vsync && sdl.GlSetSwapInterval(-1) != 0) {
        // Adaptive sync is not everywhere; plain vsync then, and if that fails too, none.
        sdl.GlSetSwapInterval(1);
    } else if (hidden || !request.vsync) {
        sdl.GlSetSwapInterval(0);
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(sdl, window, context, hidden));
}

SdlWindow::SdlWindow(const SdlLibrary& sdl, SDL_Window* window, void* context, bool hidden)
    : _sdl(sdl), _window(window), _context(context), _hidden(hidden),
      _rumble(hidden ? nullptr : SdlRumble::OpenFirst(sdl)) {}

SdlWindow::~SdlWindow() {
    // Members are destroyed after this body, which would close the haptic device after SDL has
    // quit; resetting it here keeps the order right.
    _rumble.reset();
    _sdl.GlDeleteContext(static_cast<SDL_GLContext>(_context));
    _sdl.DestroyWindow(_window);
    _sdl.Quit();
}

void SdlWindow::MakeCurrent() {
    // The library skips the call when it believes the context is still current,
    // which it is not once another library (EGL, say) made its own current.
    _sdl.GlMakeCurrent(_window, nullptr);
    _sdl.GlMakeCurrent(_window, static_cast<SDL_GLContext>(_context));
}

// In pixels, which on a high-density display can outnumber the points that PointSize gives.
int SdlWindow::DrawableWidth() const {
    if (_hidden) {
        return 0;
    }
    int width = 0;
    int height = 0;
    _sdl.GlGetDrawableSize(_window, &width, &height);
    return width;
}

int SdlWindow::DrawableHeight() const {
    if (_hidden) {
        return 0;
    }
    int width = 0;
    int height = 0;
    _sdl.GlGetDrawableSize(_window, &width, &height);
    return height;
}

void SdlWindow::Present() {
    if (!_hidden) {
        _sdl.GlSwapWindow(_window);
    }
}

// PollEvents divides by these, so neither may be 0.
void SdlWindow::PointSize(int& width, int& height) const {
    _sdl.GetWindowSize(_window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void SdlWindow::PollEvents(std::vector<WindowEvent>& events) {
    int width = 1;
    int height = 1;
    PointSize(width, height);
    auto pointer = [&](WindowEvent::Kind kind, float x, float y) {
        WindowEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        events.push_back(std::move(event));
    };
    // Mouse positions come in window points, so they are divided by the point size: 270, 240 in a
    // 540 x 960 window becomes 0.5, 0.25. Fingers skip this, as SDL already gives them as
    // fractions.
    auto mousePointer = [&](WindowEvent::Kind kind, int x, int y) {
        pointer(kind, static_cast<float>(x) / static_cast<float>(width),
                static_cast<float>(y) / static_cast<float>(height));
    };
    SDL_Event event;
    while (_sdl.PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            // Only reported; the window stays open and the rest of the queue is still read.
            events.push_back(WindowEvent{WindowEvent::Kind::QUIT, 0.0f, 0.0f, {}, {}});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Mouse events later in this same drain are measured against the new size.
                PointSize(width, height);
            }
            break;
        // A touch also arrives as a made-up mouse event; the finger itself is
        // the one that counts, so the made-up one is dropped.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                mousePointer(event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::POINTER_DOWN
                                                               : WindowEvent::Kind::POINTER_UP,
                             event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                mousePointer(WindowEvent::Kind::POINTER_MOVE, event.motion.x, event.motion.y);
            }
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one is primary. When that one lifts, a finger
            // still resting does not take over; the next one to touch does.
            if (!_primaryFinger) {
                _primaryFinger = event.tfinger.fingerId;
                pointer(WindowEvent::Kind::POINTER_DOWN, event.tfinger.x, event.tfinger.y);
            }
            break;
        case SDL_FINGERMOTION:
            // An empty optional equals no finger id, so motion without a primary finger is
            // dropped.
            if (_primaryFinger == event.tfinger.fingerId) {
                pointer(WindowEvent::Kind::POINTER_MOVE, event.tfinger.x, event.tfinger.y);
            }
            break;
        case SDL_FINGERUP:
            if (_primaryFinger == event.tfinger.fingerId) {
                _primaryFinger.reset();
                pointer(WindowEvent::Kind::POINTER_UP, event.tfinger.x, event.tfinger.y);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key makes SDL repeat the press; only the first is passed on.
            if (event.key.repeat == 0) {
                WindowEvent key;
                key.kind = event.type == SDL_KEYDOWN ? WindowEvent::Kind::KEY_DOWN : WindowEvent::Kind::KEY_UP;
                // The name follows the keyboard layout, because sym is the layout's key and not
                // its physical position.
                key.key = LowerCase(_sdl.GetKeyName(event.key.keysym.sym));
                events.push_back(std::move(key));
            }
            break;
        case SDL_TEXTINPUT: {
            WindowEvent text;
            text.kind = WindowEvent::Kind::TEXT;
            text.text = event.text.text;
            events.push_back(std::move(text));
            break;
        }
        case SDL_MOUSEWHEEL: {
            WindowEvent wheel;
            wheel.kind = WindowEvent::Kind::WHEEL;
            // Here y carries wheel steps, not a fraction of the window; sideways scrolling is left
            // out.
            wheel.y = static_cast<float>(event.wheel.y);
            events.push_back(std::move(wheel));
            break;
        }
        default:
            break;
        }
    }
}

// Needs a current context, because glGetString answers null otherwise. With the offscreen driver
// and a hidden window the text ends in (offscreen, hidden window).
std::string SdlWindow::Description() const {
    const char* driver = _sdl.GetCurrentVideoDriver();
    return std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
           reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" + (driver ? driver : "?") +
           (_hidden ? ", hidden window)" : " window)");
}

} // namespace engine
