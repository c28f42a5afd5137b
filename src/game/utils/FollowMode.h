#pragma once

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace Internal::Utils {

// How a follower closes in on its target.
enum class FollowMode { LERP = 0, SLERP = 1, SLERPUNCLAMPED = 2, MOVETOWARDS = 3 };

} // namespace Internal::Utils

template <> struct engine::EnumNames<Internal::Utils::FollowMode> {
    static constexpr std::array<std::string_view, 4> names{"LERP", "SLERP", "SLERPUNCLAMPED", "MOVETOWARDS"};
};
