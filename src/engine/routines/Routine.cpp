/*
 * Ties a coroutine frame's life to its owner and carries its end, normal or by exception, to
 * whoever waits for it. The promise is bound to a scheduler record first, then the return object
 * is made, then the body runs. At the end a top-level frame marks its record finished, while an
 * inner one passes control to its awaiter.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Release();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    Release();
}

void Routine::Release() {
    if (!_handle) {
        return;
    }
    promise_type& promise = _handle.promise();
    if (!_handle.done()) {
        // The scheduler must drop a pending wait first, or it would later resume a destroyed
        // frame.
        promise._scheduler->ForgetFrame(promise._slot, promise._generation, _handle);
    } else if (promise._exception) {
        // Nobody awaited it, so nobody else will report what ended it.
        RoutineScheduler::ReportException(promise._exception);
    }
    std::exchange(_handle, {}).destroy();
}

Routine::promise_type::promise_type() {
    RoutineScheduler::Adopt(*this);
}

Routine Routine::promise_type::get_return_object() noexcept {
    Handle frame = Handle::from_promise(*this);
    if (_topLevel) {
        _scheduler->SetTopFrame(_slot, frame);
        // The scheduler owns this frame, so the caller gets an empty object that destroys nothing.
        return Routine();
    }
    return Routine(frame);
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (_topLevel) {
        RoutineScheduler::ReportException(std::current_exception());
    } else {
        _exception = std::current_exception();
    }
}

void Routine::promise_type::Finish() {
    _scheduler->MarkFinished(_slot);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle frame) noexcept {
    promise_type& promise = frame.promise();
    if (promise._topLevel) {
        promise.Finish();
        return std::noop_coroutine();
    }
    if (promise._continuation) {
        return promise._continuation;
    }
    return std::noop_coroutine();
}

void Routine::Awaiter::await_resume() const {
    if (_inner && _inner.promise()._exception) {
        // Emptied as it is rethrown, so Release does not report it a second time.
        std::rethrow_exception(std::exchange(_inner.promise()._exception, nullptr));
    }
}

} // namespace engine
