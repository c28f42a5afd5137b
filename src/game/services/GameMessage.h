#pragma once

#include "services/Message.h"

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::services {

enum class GameMessageType {
    // The helicopter has finished its transfer countdown.
    HELICOPTER_TRANSFER = 0,
    // Hunting starts (a hunt button) or a shot has ended (a bullet).
    HUNT = 1,
};

} // namespace nestwild::services

template <> struct engine::EnumNames<nestwild::services::GameMessageType> {
    static constexpr std::array<std::string_view, 2> names{"HELICOPTER_TRANSFER", "HUNT"};
};

namespace nestwild::services {

// Game-mode events: hunting and helicopter transfers.
class GameMessage final : public Message {
public:
    GameMessage(engine::Ref<engine::Component> sender, GameMessageType type, engine::Ref<engine::Object> data = {})
        : Message(sender, data), type(type) {}

    const GameMessageType type;
};

} // namespace nestwild::services
