#pragma once

#include "engine/base/Result.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/SdlRumble.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct SdlLibrary;

// A window of the window library with its GL context; the only code besides
// EglSurface that talks to a windowing system. Hidden windows serve the
// library's offscreen driver.
class SdlWindow final : public RenderSurface {
public:
    // Starts the library's video with `driver` (null: its own choice) and opens
    // the window, or says why it could not. The library is shut down again on failure.
    static Result<std::unique_ptr<SdlWindow>, std::string> Open(const WindowRequest& request, const char* driver,
                                                                bool hidden);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void MakeCurrent() override;
    int DrawableWidth() const override;
    int DrawableHeight() const override;
    void Present() override;
    void PollEvents(std::vector<WindowEvent>& events) override;
    bool IsOffscreen() const override { return _hidden; }
    std::string Description() const override;

private:
    SdlWindow(const SdlLibrary& sdl, SDL_Window* window, void* context, bool hidden);

    // The window's size in its own points (mouse coordinates use these).
    void PointSize(int& width, int& height) const;

    const SdlLibrary& _sdl;
    SDL_Window* _window;
    void* _context;
    bool _hidden;
    // The finger that acts as the primary pointer while it is down.
    std::optional<std::int64_t> _primaryFinger;
    // Haptic pulses go to the device while a visible window is open.
    std::unique_ptr<SdlRumble> _rumble;
};

} // namespace engine
