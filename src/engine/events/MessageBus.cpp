/*
 * Delivers messages through one type-erased receiver list kept in a shared Core. Publishing and
 * receiving both come down to a type_index and a void pointer, and a receiver is called only when
 * its type_index equals the message's. While a delivery runs, removal only marks a receiver; the
 * list shrinks after the outermost delivery ends, so indexes and raw pointers into it stay usable
 * until then.
 */
#include "engine/events/MessageBus.h"

#include "engine/events/HandlerFailure.h"
#include "engine/events/SubscriptionTarget.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace engine {

class MessageBus::Core final : public SubscriptionTarget {
public:
    struct Receiver {
        std::uint64_t id;
        std::type_index type;
        std::function<void(const void*)> deliver;
        bool removed = false;
    };

    std::uint64_t Add(std::type_index type, std::function<void(const void*)> deliver) {
        // The increment comes first, so ids start at 1; Subscription reads 0 as not connected.
        auto receiver = std::make_unique<Receiver>(Receiver{++_lastId, type, std::move(deliver)});
        _receivers.push_back(std::move(receiver));
        return _lastId;
    }

    void Unsubscribe(std::uint64_t id) override {
        for (auto& receiver : _receivers) {
            if (receiver->id == id && !receiver->removed) {
                receiver->removed = true;
                _removedPending = true;
            }
        }
        Compact();
    }

    // Same snapshot rule as events: receivers added during a delivery wait for
    // the next message, removed ones are skipped.
    void Publish(std::type_index type, const void* message) {
        const std::size_t count = _receivers.size();
        // A depth count, not a flag, because a receiver may publish in turn: the inner call goes
        // from 2 back to 1, and Compact still waits for the outer one.
        ++_publishing;
        for (std::size_t i = 0; i < count; ++i) {
            // A receiver may add others and make the vector reallocate, so the loop goes by index
            // and holds the heap object, whose address does not change.
            Receiver* receiver = _receivers[i].get();
            if (receiver->removed || receiver->type != type) {
                continue;
            }
            try {
                receiver->deliver(message);
            } catch (...) {
                ReportHandlerFailure(std::string("a receiver of ") + type.name(), std::current_exception());
            }
        }
        --_publishing;
        Compact();
    }

    // Receivers removed during a delivery stay in the list until Compact runs, so they are
    // filtered out here.
    int Count() const {
        return static_cast<int>(std::count_if(_receivers.begin(), _receivers.end(),
                                              [](const std::unique_ptr<Receiver>& r) { return !r->removed; }));
    }

private:
    // As for events: a dropped receiver may own other subscriptions to this bus,
    // so the list is made whole before any receiver is destroyed.
    void Compact() {
        if (_publishing > 0 || !_removedPending) {
            return;
        }
        std::vector<std::unique_ptr<Receiver>> kept;
        std::vector<std::unique_ptr<Receiver>> dropped;
        kept.reserve(_receivers.size());
        for (auto& receiver : _receivers) {
            (receiver->removed ? dropped : kept).push_back(std::move(receiver));
        }
        _receivers.swap(kept);
        // Reset before the two local lists are destroyed: a dropped receiver may re-enter
        // Unsubscribe and set the flag again.
        _removedPending = false;
    }

    std::vector<std::unique_ptr<Receiver>> _receivers;
    std::uint64_t _lastId = 0;
    int _publishing = 0;
    bool _removedPending = false;
};

MessageBus::MessageBus() : _core(std::make_shared<Core>()) {}
MessageBus::~MessageBus() = default;

MessageBus& MessageBus::Global() {
    static MessageBus bus;
    return bus;
}

void MessageBus::PublishErased(std::type_index type, const void* message) {
    // This extra reference keeps Core alive if a receiver destroys the bus during the delivery.
    std::shared_ptr<Core> core = _core;
    core->Publish(type, message);
}

Subscription MessageBus::ReceiveErased(std::type_index type, std::function<void(const void*)> deliver) {
    std::uint64_t id = _core->Add(type, std::move(deliver));
    return Subscription(_core, id);
}

int MessageBus::ReceiverCount() const {
    return _core->Count();
}

} // namespace engine
