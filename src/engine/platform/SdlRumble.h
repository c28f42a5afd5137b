#pragma once

#include <memory>

struct _SDL_Haptic; // NOLINT(bugprone-reserved-identifier): the window library's own name

namespace engine {

struct SdlLibrary;

// Routes the game's haptic pulses to the first rumble device the window library
// finds (a phone's vibrator, a gamepad). Without one nothing changes: pulses stay
// recorded as in headless runs. Lives as long as the window that opened it.
class SdlRumble {
public:
    // Null when the library has no haptic device with rumble.
    static std::unique_ptr<SdlRumble> OpenFirst(const SdlLibrary& sdl);
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

private:
    SdlRumble(const SdlLibrary& sdl, _SDL_Haptic* device);

    const SdlLibrary& _sdl;
    _SDL_Haptic* _device;
};

} // namespace engine
