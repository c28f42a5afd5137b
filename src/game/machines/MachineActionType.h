#pragma once

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::machines {

// The two transitions of a park element, for the components that react to one of them.
enum class MachineActionType {
    NONE = 0,
    OPEN = 1,
    CREATE = 2,
};

} // namespace nestwild::machines

template <> struct engine::EnumNames<nestwild::machines::MachineActionType> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "OPEN", "CREATE"};
};
