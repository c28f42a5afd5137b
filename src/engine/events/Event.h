#pragma once

#include "engine/events/HandlerFailure.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionTarget.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// A multicast callback owned by the object that raises it. Raise() calls the
// handlers in subscription order over the list as it was when the raise began:
// handlers added meanwhile wait for the next raise, handlers removed meanwhile
// are skipped. Handlers live on the heap, so the list may grow during a raise
// without moving the one being called.
//
// A handler that throws ends its own call only: the error line names the event,
// and the rest of the handlers are still called. The raiser has already made its
// change when it raises, so a raise that stopped half-way would leave the later
// listeners unaware of it and the event itself stuck mid-raise.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The name is what an error line calls the event; a string literal, kept as is.
    explicit Event(std::string_view name = "an unnamed event") : _core(std::make_shared<Core>()), _name(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::uint64_t id = _core->Add(std::move(handler));
        return Subscription(_core, id);
    }

    void Raise(Args... args) {
        // The core is held for the whole raise: a handler may destroy the owner.
        std::shared_ptr<Core> core = _core;
        core->Raise(_name, args...);
    }

    bool HasSubscribers() const { return _core->LiveCount() > 0; }
    std::string_view Name() const { return _name; }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool removed = false;
    };

    class Core final : public SubscriptionTarget {
    public:
        std::uint64_t Add(Handler handler) {
            auto slot = std::make_unique<Slot>();
            slot->id = ++_lastId;
            slot->handler = std::move(handler);
            _slots.push_back(std::move(slot));
            return _lastId;
        }

        void Unsubscribe(std::uint64_t id) override {
            for (auto& slot : _slots) {
                if (slot->id == id && !slot->removed) {
                    slot->removed = true;
                    _removedPending = true;
                    break;
                }
            }
            Compact();
        }

        // The name is copied: a handler may destroy the event that owns it.
        void Raise(std::string_view name, Args&... args) {
            const std::size_t count = _slots.size();
            ++_raising;
            for (std::size_t i = 0; i < count; ++i) {
                Slot* slot = _slots[i].get();
                if (slot->removed) {
                    continue;
                }
                try {
                    slot->handler(args...);
                } catch (...) {
                    ReportHandlerFailure(name, std::current_exception());
                }
            }
            --_raising;
            Compact();
        }

        int LiveCount() const {
            int live = 0;
            for (const auto& slot : _slots) {
                live += slot->removed ? 0 : 1;
            }
            return live;
        }

    private:
        // Removed slots are dropped only when no raise is walking the list. A
        // dropped handler may own other subscriptions to this event (in its
        // captures), and destroying it disposes them, which comes back into
        // Unsubscribe: the list is made whole before any handler is destroyed.
        void Compact() {
            if (_raising > 0 || !_removedPending) {
                return;
            }
            std::vector<std::unique_ptr<Slot>> kept;
            std::vector<std::unique_ptr<Slot>> dropped;
            kept.reserve(_slots.size());
            for (auto& slot : _slots) {
                (slot->removed ? dropped : kept).push_back(std::move(slot));
            }
            _slots.swap(kept);
            _removedPending = false;
        }

        std::vector<std::unique_ptr<Slot>> _slots;
        std::uint64_t _lastId = 0;
        int _raising = 0;
        bool _removedPending = false;
    };

    std::shared_ptr<Core> _core;
    std::string_view _name;
};

} // namespace engine
