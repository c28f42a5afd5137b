/*
 * Hands out dense type numbers from 0, in order of first request.
 */
#include "engine/core/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

std::uint32_t ComponentTypes::NumberOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // The size is read before inserting; a known type keeps its number.
    const std::uint32_t number = numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size())).first->second;
    _count = static_cast<std::uint32_t>(numbers.size());
    return number;
}

} // namespace engine
