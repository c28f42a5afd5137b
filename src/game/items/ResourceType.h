#pragma once

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::items {

// A box is the recycler's raw material; meat and grass are the two dinosaur foods.
enum class ResourceType { BOX = 0, MEAT = 1, GRASS = 2 };

} // namespace nestwild::items

template <> struct engine::EnumNames<nestwild::items::ResourceType> {
    static constexpr std::array<std::string_view, 3> names{"BOX", "MEAT", "GRASS"};
};
