#include "engine/core/FrameStreams.h"

#include "engine/events/HandlerFailure.h"

#include <algorithm>
#include <exception>

namespace engine {

class FrameStreams::Timers final : public SubscriptionTarget {
public:
    struct Timer {
        std::uint64_t id;
        double due;
        std::int64_t madeInFrame;
        std::function<void()> handler;
    };

    std::uint64_t Add(double due, std::int64_t frame, std::function<void()> handler) {
        _timers.push_back({++_lastId, due, frame, std::move(handler)});
        return _lastId;
    }

    void Unsubscribe(std::uint64_t id) override {
        auto it = std::find_if(_timers.begin(), _timers.end(), [id](const Timer& t) { return t.id == id; });
        if (it != _timers.end()) {
            it->handler = nullptr; // dropped at the next firing pass
        } else {
            _cancelled.push_back(id); // it may be in the pass that is firing now
        }
    }

    void Fire(double now, std::int64_t frame) {
        // Timers made by a handler wait for the next frame.
        std::vector<Timer> due;
        for (auto& timer : _timers) {
            if (timer.handler && timer.madeInFrame < frame && timer.due <= now + 1e-6) {
                due.push_back(std::move(timer));
                // An empty handler marks the slot for the erase below.
                timer = Timer{};
            }
        }
        std::erase_if(_timers, [](const Timer& t) { return !t.handler; });
        for (auto& timer : due) {
            // A handler earlier in this pass may have disposed a later one.
            if (IsCancelled(timer.id)) {
                continue;
            }
            // The due timers are already out of the list: one that throws must not
            // take the rest of this pass with it.
            try {
                timer.handler();
            } catch (...) {
                ReportHandlerFailure("a timer (After)", std::current_exception());
            }
        }
        _cancelled.clear();
    }

private:
    bool IsCancelled(std::uint64_t id) const {
        return std::find(_cancelled.begin(), _cancelled.end(), id) != _cancelled.end();
    }

    std::vector<Timer> _timers;
    std::vector<std::uint64_t> _cancelled;
    std::uint64_t _lastId = 0;
};

FrameStreams::FrameStreams() : _timers(std::make_shared<Timers>()) {}
FrameStreams::~FrameStreams() = default;

Subscription FrameStreams::After(double dueTime, std::int64_t frame, std::function<void()> handler) {
    std::uint64_t id = _timers->Add(dueTime, frame, std::move(handler));
    return Subscription(_timers, id);
}

void FrameStreams::FireTimers(double now, std::int64_t frame) {
    // Keeps the store alive until the pass ends, even if a handler destroys this FrameStreams.
    std::shared_ptr<Timers> timers = _timers;
    timers->Fire(now, frame);
}

} // namespace engine
