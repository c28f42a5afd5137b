#pragma once

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::utils {

// How a follower closes in on its target.
enum class FollowMode { LERP = 0, SLERP = 1, SLERPUNCLAMPED = 2, MOVETOWARDS = 3 };

} // namespace nestwild::utils

template <> struct engine::EnumNames<nestwild::utils::FollowMode> {
    static constexpr std::array<std::string_view, 4> names{"LERP", "SLERP", "SLERPUNCLAMPED", "MOVETOWARDS"};
};
