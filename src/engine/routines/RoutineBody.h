#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// A routine's callable and its arguments, kept in the routine's own record for
// as long as its frame lives. A coroutine lambda's captures live in the lambda
// object, not in the frame, so the lambda must not be a temporary of the start
// call; arguments kept here also outlive a body that takes them by reference.
class RoutineBody {
public:
    virtual ~RoutineBody() = default;

    // Called once, from where the body has its final address.
    virtual Routine Invoke() = 0;

    template <class Callable, class... Args>
    static std::unique_ptr<RoutineBody> Bind(Callable&& callable, Args&&... args) {
        using Bound = BoundBody<std::decay_t<Callable>, std::decay_t<Args>...>;
        static_assert(std::is_same_v<std::invoke_result_t<std::decay_t<Callable>&, std::decay_t<Args>&&...>, Routine>,
                      "a routine body is called with the given arguments and returns engine::Routine");
        return std::make_unique<Bound>(std::forward<Callable>(callable), std::forward<Args>(args)...);
    }

private:
    template <class Callable, class... Args> class BoundBody;
};

template <class Callable, class... Args> class RoutineBody::BoundBody final : public RoutineBody {
public:
    template <class C, class... A>
    explicit BoundBody(C&& callable, A&&... args)
        : _callable(std::forward<C>(callable)), _args(std::forward<A>(args)...) {}

    Routine Invoke() override {
        // Arguments are handed over once: by-value parameters move out of here.
        return std::apply([this](Args&... args) { return std::invoke(_callable, std::move(args)...); }, _args);
    }

private:
    Callable _callable;
    std::tuple<Args...> _args;
};

} // namespace engine
