#pragma once

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace Internal::Utils {

// The lifecycle moment at which a follower takes its step.
enum class UpdateMode { PHYSICSSTEP = 0, UPDATE = 1, AFTERUPDATE = 2 };

} // namespace Internal::Utils

template <> struct engine::EnumNames<Internal::Utils::UpdateMode> {
    static constexpr std::array<std::string_view, 3> names{"PHYSICSSTEP", "UPDATE", "AFTERUPDATE"};
};
