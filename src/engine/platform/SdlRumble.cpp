/*
 * Finds a rumble device and plays the game's haptic pulses on it. OpenFirst starts SDL's haptic
 * subsystem and wraps the first usable device; the constructor registers a callback with Haptics,
 * and the destructor undoes all of this.
 */
#include "engine/platform/SdlRumble.h"

#include "engine/base/Haptics.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

namespace {

// A success is a short light tick, a refusal a longer, stronger buzz, so the two
// are told apart without looking.
constexpr float SuccessStrength = 0.35f;
constexpr Uint32 SuccessMilliseconds = 40;
constexpr float FailureStrength = 0.8f;
constexpr Uint32 FailureMilliseconds = 120;

} // namespace

std::unique_ptr<SdlRumble> SdlRumble::OpenFirst(const SdlLibrary& sdl) {
    if (sdl.InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return nullptr;
    }
    for (int index = 0; index < sdl.NumHaptics(); ++index) {
        SDL_Haptic* device = sdl.HapticOpen(index);
        if (device == nullptr) {
            continue;
        }
        // Some haptic devices cannot rumble; such a one is closed below and the search goes on.
        if (sdl.HapticRumbleSupported(device) == SDL_TRUE && sdl.HapticRumbleInit(device) == 0) {
            return std::unique_ptr<SdlRumble>(new SdlRumble(sdl, device));
        }
        sdl.HapticClose(device);
    }
    sdl.QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlRumble::SdlRumble(const SdlLibrary& sdl, SDL_Haptic* device) : _sdl(sdl), _device(device) {
    // The callback copies the function pointer and the device, not this object.
    Haptics::SetBackend([play = sdl.HapticRumblePlay, device](HapticKind kind) {
        const bool success = kind == HapticKind::SUCCESS;
        play(device, success ? SuccessStrength : FailureStrength, success ? SuccessMilliseconds : FailureMilliseconds);
    });
}

SdlRumble::~SdlRumble() {
    // The callback holds the device, so it is replaced before the device closes.
    Haptics::SetBackend({});
    _sdl.HapticClose(_device);
    _sdl.QuitSubSystem(SDL_INIT_HAPTIC);
}

} // namespace engine
