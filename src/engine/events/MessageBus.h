#pragma once

#include "engine/events/Subscription.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Publish/receive by message class. Delivery is synchronous, inside Publish, in
// subscription order, and only to receivers of the message's exact class (a
// receiver of a base class does not see derived messages).
class MessageBus {
public:
    MessageBus();
    ~MessageBus();
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    // The game's one bus.
    static MessageBus& Global();

    template <class T> void Publish(const T& message) {
        const void* exact = &message;
        if constexpr (std::is_polymorphic_v<T>) {
            exact = dynamic_cast<const void*>(&message);
        }
        PublishErased(typeid(message), exact);
    }

    template <class T>
    [[nodiscard]] Subscription Receive(std::function<bool(const T&)> predicate, std::function<void(const T&)> handler) {
        return ReceiveErased(typeid(T),
                             [predicate = std::move(predicate), handler = std::move(handler)](const void* m) {
                                 const T& message = *static_cast<const T*>(m);
                                 if (!predicate || predicate(message)) {
                                     handler(message);
                                 }
                             });
    }

    template <class T> [[nodiscard]] Subscription Receive(std::function<void(const T&)> handler) {
        return Receive<T>(nullptr, std::move(handler));
    }

    int ReceiverCount() const;

private:
    class Core;

    void PublishErased(std::type_index type, const void* message);
    Subscription ReceiveErased(std::type_index type, std::function<void(const void*)> deliver);

    std::shared_ptr<Core> _core;
};

} // namespace engine
