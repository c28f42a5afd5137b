#pragma once

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::utils {

// The lifecycle moment at which a follower takes its step.
enum class UpdateMode { PHYSICSSTEP = 0, UPDATE = 1, AFTERUPDATE = 2 };

} // namespace nestwild::utils

template <> struct engine::EnumNames<nestwild::utils::UpdateMode> {
    static constexpr std::array<std::string_view, 3> names{"PHYSICSSTEP", "UPDATE", "AFTERUPDATE"};
};
