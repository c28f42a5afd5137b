#include "engine/platform/SdlRumble.h"

#include "engine/base/Haptics.h"

#include <SDL.h>

namespace engine {

namespace {

// A success is a short light tick, a refusal a longer, stronger buzz, so the two
// are told apart without looking.
constexpr float SuccessStrength = 0.35f;
constexpr Uint32 SuccessMilliseconds = 40;
constexpr float FailureStrength = 0.8f;
constexpr Uint32 FailureMilliseconds = 120;

} // namespace

std::unique_ptr<SdlRumble> SdlRumble::OpenFirst() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return nullptr;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device == nullptr) {
            continue;
        }
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            return std::unique_ptr<SdlRumble>(new SdlRumble(device));
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlRumble::SdlRumble(SDL_Haptic* device) : _device(device) {
    Haptics::SetBackend([device](HapticKind kind) {
        const bool success = kind == HapticKind::SUCCESS;
        SDL_HapticRumblePlay(device, success ? SuccessStrength : FailureStrength,
                             success ? SuccessMilliseconds : FailureMilliseconds);
    });
}

SdlRumble::~SdlRumble() {
    Haptics::SetBackend({});
    SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

} // namespace engine
