#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable C++ name of a type ("nestwild::items::ItemGiver"), for log lines.
std::string DemangledName(const std::type_info& type);

template <class T> std::string TypeNameOf() {
    return DemangledName(typeid(T));
}

} // namespace engine
