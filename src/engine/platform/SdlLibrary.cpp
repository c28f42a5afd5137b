/*
 * Loads SDL at run time and fills a table of its functions. The first Load opens the shared
 * library, looks up each entry and keeps the outcome in a static; later calls only read it.
 * Callers get a pointer to the one table, and only when the table is complete, so they need no
 * null checks on its entries.
 */
#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>

namespace engine {

namespace {

// The runtime name of the library's version 2, as its package installs it.
constexpr const char* SdlFileName = "libSDL2-2.0.so.0";

// The slot's own type, taken from SDL's declaration in the header, drives the cast. Only the first
// missing name is kept: with SDL_GetKeyName and SDL_NumHaptics both absent, the text ends as
// SDL_GetKeyName.
template <class Function> bool Resolve(void* handle, const char* name, Function& slot, std::string& missing) {
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (slot == nullptr && missing.empty()) {
        missing = name;
    }
    return slot != nullptr;
}

// Every function, or the name of the first one the library lacks.
std::string ResolveAll(void* handle, SdlLibrary& sdl) {
    std::string missing;
    Resolve(handle, "SDL_Init", sdl.Init, missing);
    Resolve(handle, "SDL_InitSubSystem", sdl.InitSubSystem, missing);
    Resolve(handle, "SDL_QuitSubSystem", sdl.QuitSubSystem, missing);
    Resolve(handle, "SDL_Quit", sdl.Quit, missing);
    Resolve(handle, "SDL_GetError", sdl.GetError, missing);
    Resolve(handle, "SDL_SetHintWithPriority", sdl.SetHintWithPriority, missing);
    Resolve(handle, "SDL_GetCurrentVideoDriver", sdl.GetCurrentVideoDriver, missing);
    Resolve(handle, "SDL_GetDisplayUsableBounds", sdl.GetDisplayUsableBounds, missing);
    Resolve(handle, "SDL_GetDesktopDisplayMode", sdl.GetDesktopDisplayMode, missing);
    Resolve(handle, "SDL_CreateWindow", sdl.CreateWindow, missing);
    Resolve(handle, "SDL_DestroyWindow", sdl.DestroyWindow, missing);
    Resolve(handle, "SDL_GetWindowSize", sdl.GetWindowSize, missing);
    Resolve(handle, "SDL_GL_SetAttribute", sdl.GlSetAttribute, missing);
    Resolve(handle, "SDL_GL_CreateContext", sdl.GlCreateContext, missing);
    Resolve(handle, "SDL_GL_DeleteContext", sdl.GlDeleteContext, missing);
    Resolve(handle, "SDL_GL_MakeCurrent", sdl.GlMakeCurrent, missing);
    Resolve(handle, "SDL_GL_SetSwapInterval", sdl.GlSetSwapInterval, missing);
    Resolve(handle, "SDL_GL_GetDrawableSize", sdl.GlGetDrawableSize, missing);
    Resolve(handle, "SDL_GL_SwapWindow", sdl.GlSwapWindow, missing);
    Resolve(handle, "SDL_PollEvent", sdl.PollEvent, missing);
    Resolve(handle, "SDL_GetKeyName", sdl.GetKeyName, missing);
    Resolve(handle, "SDL_NumHaptics", sdl.NumHaptics, missing);
    Resolve(handle, "SDL_HapticOpen", sdl.HapticOpen, missing);
    Resolve(handle, "SDL_HapticClose", sdl.HapticClose, missing);
    Resolve(handle, "SDL_HapticRumbleSupported", sdl.HapticRumbleSupported, missing);
    Resolve(handle, "SDL_HapticRumbleInit", sdl.HapticRumbleInit, missing);
    Resolve(handle, "SDL_HapticRumblePlay", sdl.HapticRumblePlay, missing);
    return missing;
}

// Opened once: the outcome, good or bad, holds for the process.
struct LoadedSdl {
    SdlLibrary library;
    // Empty means the table is complete; Load tests nothing else.
    std::string error;
};

LoadedSdl OpenSdl() {
    LoadedSdl loaded;
    // RTLD_NOW makes unresolved functions fail here and not at a later call; RTLD_LOCAL keeps
    // SDL's symbols out of the lookups of libraries loaded afterwards.
    void* handle = dlopen(SdlFileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Reading dlerror clears it, so the text is fetched once and then tested for null.
        const char* reason = dlerror();
        loaded.error = std::string("cannot load ") + SdlFileName + ": " + (reason != nullptr ? reason : "unknown");
        return loaded;
    }
    // The handle is not closed on any path, so the looked-up addresses stay valid.
    const std::string missing = ResolveAll(handle, loaded.library);
    if (!missing.empty()) {
        loaded.error = std::string(SdlFileName) + " has no " + missing;
    }
    return loaded;
}

} // namespace

Result<const SdlLibrary*, std::string> SdlLibrary::Load() {
    // C++ runs this initialiser once even when several threads arrive together.
    static const LoadedSdl loaded = OpenSdl();
    if (!loaded.error.empty()) {
        return Failure(loaded.error);
    }
    return &loaded.library;
}

} // namespace engine
