#pragma once

#include <dlfcn.h>
#include <initializer_list>

namespace engine::testing {

// Mesa's GL driver, loaded behind our back by the window library and EGL, is
// unloaded again when the context goes; whatever it still pointed at is then
// reported as leaked by LeakSanitizer, from "<unknown module>", where no
// suppression can name it. Loading the driver libraries once more, never to be
// unloaded, keeps what they hold reachable. Only the test programs do this: it
// changes nothing but the sanitizer's view of the driver.
inline void KeepGlDriversResident() {
    static const bool loaded = [] {
        for (const char* library : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so",
                                    "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libEGL.so.1", "libGL.so.1"}) {
            // A library that is not there changes nothing here.
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
        return true;
    }();
    (void)loaded;
}

} // namespace engine::testing
