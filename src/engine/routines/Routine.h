#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;

// What every routine body returns. A routine is eager: its body runs inside the
// call that creates it, up to its first co_await, because game code counts on the
// first step having happened when the start call returns.
//
// A routine is either top-level (created by a start call of the scheduler, which
// then owns its frame) or inner (created while another routine runs, owned by the
// Routine object returned here). An inner routine is meant to be awaited where it
// is called, `co_await Walk(target);`: the caller resumes in the very step in which
// the inner one ends, and an exception escaping the inner one is rethrown there.
// Destroying an inner Routine before it ends destroys its frame; its wait, if it
// was the one its routine was waiting on, is dropped with it.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    class Awaiter;

    // An empty routine: awaiting it goes straight on.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Awaiter operator co_await() && noexcept;
    Awaiter operator co_await() & noexcept;

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Release();

    Handle _handle; // owned; empty for top-level routines and moved-from objects
};

class Routine::promise_type {
public:
    // Binds the new frame before its first statement runs: to the start call that
    // is waiting for it (top-level), or to the routine that is running (inner).
    promise_type();

    Routine get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter{}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    RoutineScheduler& Scheduler() const { return *_scheduler; }

private:
    friend class Routine;
    friend class Routine::Awaiter;
    friend class RoutineScheduler;

    void Finish();

    // A finished frame stays suspended at its end until its owner destroys it: the
    // scheduler for a top-level routine, the Routine object for an inner one.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle frame) noexcept;
        void await_resume() const noexcept {}
    };

    RoutineScheduler* _scheduler = nullptr;
    std::uint32_t _slot = 0;       // the scheduler's record this frame works for
    std::uint32_t _generation = 0; // of that record, to notice it is gone
    bool _topLevel = false;
    std::coroutine_handle<> _continuation; // the routine awaiting this inner one
    std::exception_ptr _exception;         // inner only: handed to the awaiting routine
};

// `co_await inner`: goes on at once when the inner routine has already ended.
class Routine::Awaiter {
public:
    explicit Awaiter(Routine owned) noexcept : _owned(std::move(owned)), _inner(_owned._handle) {}
    explicit Awaiter(Handle borrowed) noexcept : _inner(borrowed) {}

    bool await_ready() const noexcept { return !_inner || _inner.done(); }
    void await_suspend(std::coroutine_handle<> outer) const noexcept { _inner.promise()._continuation = outer; }
    void await_resume() const;

private:
    // Keeps an awaited temporary alive in the caller's frame, so that destroying
    // the caller (a stopped routine) destroys the inner frame too.
    Routine _owned;
    Handle _inner;
};

inline Routine::Awaiter Routine::operator co_await() && noexcept {
    return Awaiter(std::move(*this));
}
inline Routine::Awaiter Routine::operator co_await() & noexcept {
    return Awaiter(_handle);
}

} // namespace engine
