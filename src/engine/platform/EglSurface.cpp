/*
 * Brings up EGL without a window or display server and hands out an object that keeps the
 * resulting context. Open takes display, API, config, context and make-current in that order; a
 * failure undoes the steps before it and returns a reason. On success the context is already
 * current on the calling thread, and the destructor takes over the clean-up.
 */
#include "engine/platform/EglSurface.h"

// epoxy's own EGL header: the system one beside epoxy's GL header clashes.
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>

namespace engine {

namespace {

// Reading eglGetError also resets it to EGL_SUCCESS, so call this once per failure, before any
// other EGL call.
std::string EglErrorText() {
    char code[16];
    std::snprintf(code, sizeof(code), "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string("EGL error ") + code;
}

} // namespace

Result<std::unique_ptr<EglSurface>, std::string> EglSurface::Open() {
    const std::string what = "cannot create an OpenGL 3.3 core context on EGL's surfaceless platform: ";
    // EGL_NO_DISPLAY asks for the client extensions, the ones that can be queried before a display
    // exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return Failure(what + "the EGL library offers no surfaceless platform");
    }
    // The EXT entry point: epoxy aborts the process on the core one where EGL is 1.4.
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
        return Failure(what + "no display (" + EglErrorText() + ")");
    }
    // EGL starts each thread on OpenGL ES, so without this eglCreateContext would not make a
    // desktop GL context.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        // The text before the clean-up, which may reset the library's last error.
        Failure failure(what + "desktop OpenGL is not offered (" + EglErrorText() + ")");
        eglTerminate(display);
        return failure;
    }
    // No surface type at all: the default (a window) matches no config on this platform.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // The call can succeed with zero matches, so the count is tested too; the text then reads
    // 0x3000, EGL_SUCCESS.
    if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) != EGL_TRUE || configCount < 1) {
        Failure failure(what + "no matching config (" + EglErrorText() + ")");
        eglTerminate(display);
        return failure;
    }
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        Failure failure(what + "the context was refused (" + EglErrorText() + ")");
        eglTerminate(display);
        return failure;
    }
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        Failure failure(what + "the context cannot be made current (" + EglErrorText() + ")");
        eglDestroyContext(display, context);
        eglTerminate(display);
        return failure;
    }
    return std::unique_ptr<EglSurface>(new EglSurface(display, context));
}

EglSurface::~EglSurface() {
    // A context still current is only marked for deletion, so it is released before being
    // destroyed.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglTerminate(_display);
    eglReleaseThread();
}

void EglSurface::MakeCurrent() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

// A context must be current: glGetString answers null without one, and a std::string cannot be
// built from null.
std::string EglSurface::Description() const {
    return std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
           reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (EGL surfaceless)";
}

} // namespace engine
