/*
 * Turns a runtime type into the text that messages print, falling back to the raw type.name() when
 * demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free has to release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.rfind("engine::", 0) == 0) {
        // 8 is the length of "engine::", so engine::Curve becomes Curve.
        text.erase(0, 8);
    }
    return text;
}

} // namespace engine
