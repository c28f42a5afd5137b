#pragma once

#include "engine/base/Result.h"

#include <SDL.h>

#include <string>

namespace engine {

// The window library, opened when the first window is. It brings in the sound
// servers' and every windowing system's client libraries with it, which a
// headless run never needs, so nothing links it: the functions the window and the
// rumble call are looked up here. It stays loaded for the rest of the process.
struct SdlLibrary {
    // The process's one copy, or what was missing.
    static Result<const SdlLibrary*, std::string> Load();

    decltype(&::SDL_Init) Init = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
    decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver = nullptr;
    decltype(&::SDL_GetDisplayUsableBounds) GetDisplayUsableBounds = nullptr;
    decltype(&::SDL_GetDesktopDisplayMode) GetDesktopDisplayMode = nullptr;
    decltype(&::SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&::SDL_GetWindowSize) GetWindowSize = nullptr;
    decltype(&::SDL_GL_SetAttribute) GlSetAttribute = nullptr;
    decltype(&::SDL_GL_CreateContext) GlCreateContext = nullptr;
    decltype(&::SDL_GL_DeleteContext) GlDeleteContext = nullptr;
    decltype(&::SDL_GL_MakeCurrent) GlMakeCurrent = nullptr;
    decltype(&::SDL_GL_SetSwapInterval) GlSetSwapInterval = nullptr;
    decltype(&::SDL_GL_GetDrawableSize) GlGetDrawableSize = nullptr;
    decltype(&::SDL_GL_SwapWindow) GlSwapWindow = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_GetKeyName) GetKeyName = nullptr;
    decltype(&::SDL_NumHaptics) NumHaptics = nullptr;
    decltype(&::SDL_HapticOpen) HapticOpen = nullptr;
    decltype(&::SDL_HapticClose) HapticClose = nullptr;
    decltype(&::SDL_HapticRumbleSupported) HapticRumbleSupported = nullptr;
    decltype(&::SDL_HapticRumbleInit) HapticRumbleInit = nullptr;
    decltype(&::SDL_HapticRumblePlay) HapticRumblePlay = nullptr;
};

} // namespace engine
