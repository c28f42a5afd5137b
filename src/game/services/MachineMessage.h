#pragma once

#include "services/Message.h"

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::services {

enum class MachineMessageType {
    // A machine has been built.
    RESOURCE_MACHINE_CREATED = 0,
    CUSTOMER_PLACE_CREATED = 1,
    // An upgrade pop-up was filled or opened; prices re-check what is affordable.
    POP_UP_OPENED = 2,
};

} // namespace nestwild::services

template <> struct engine::EnumNames<nestwild::services::MachineMessageType> {
    static constexpr std::array<std::string_view, 3> names{"RESOURCE_MACHINE_CREATED", "CUSTOMER_PLACE_CREATED",
                                                           "POP_UP_OPENED"};
};

namespace nestwild::services {

// Machine and pop-up events.
class MachineMessage final : public Message {
public:
    MachineMessage(engine::Ref<engine::Component> sender, MachineMessageType type,
                   engine::Ref<engine::Object> data = {})
        : Message(sender, data), type(type) {}

    const MachineMessageType type;
};

} // namespace nestwild::services
