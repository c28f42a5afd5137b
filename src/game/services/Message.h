#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace nestwild::services {

// What travels on the message bus: who published it and an optional object it
// is about. Receivers subscribe to one concrete message class.
class Message {
public:
    virtual ~Message() = default;

    const engine::Ref<engine::Component> sender;
    const engine::Ref<engine::Object> data;

protected:
    Message(engine::Ref<engine::Component> sender, engine::Ref<engine::Object> data) : sender(sender), data(data) {}
    Message(const Message&) = default;
};

} // namespace nestwild::services
