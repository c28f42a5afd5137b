#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ArgumentSource.h"
#include "engine/data/SlotFor.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Component;

template <class T>
concept CallArgument = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                       std::is_same_v<T, std::string> || detail::IsRef<T>::value;

// A method that authored data may call (a button's click list), with at most
// one argument: bool, int, float, string or a reference.
class MethodSlot {
public:
    MethodSlot(const MethodSlot&) = delete;
    MethodSlot& operator=(const MethodSlot&) = delete;

    virtual bool TakesArgument() const = 0;
    // A call of the method on `target`, with its argument filled by `argument`
    // (unused for a method without one). The call answers false once the target
    // is gone. Empty when the target is not of the method's class or the argument
    // does not fit.
    virtual std::function<bool()> Bind(Component& target, ArgumentSource& argument) const = 0;

protected:
    MethodSlot() = default;
    ~MethodSlot() = default;
};

namespace detail {
template <class... Params> struct ArgumentOf {
    using Type = void;
};
template <class Param> struct ArgumentOf<Param> {
    using Type = std::remove_cvref_t<Param>;
};
} // namespace detail

template <class C, class Method, class... Params> class MethodSlotOf final : public MethodSlot {
    static_assert(sizeof...(Params) <= 1, "authored calls take at most one argument");

public:
    explicit MethodSlotOf(Method method) : _method(method) {}

    bool TakesArgument() const override { return sizeof...(Params) == 1; }

    std::function<bool()> Bind(Component& target, ArgumentSource& argument) const override {
        C* self = dynamic_cast<C*>(&target);
        if (self == nullptr) {
            return {};
        }
        if constexpr (sizeof...(Params) == 0) {
            (void)argument;
            return [ref = Ref<C>(self), method = _method]() {
                C* live = ref.Get();
                if (live == nullptr) {
                    return false;
                }
                (live->*method)();
                return true;
            };
        } else {
            using Argument = typename detail::ArgumentOf<Params...>::Type;
            static_assert(CallArgument<Argument>,
                          "an authored call's argument is bool, int, float, std::string or Ref<T>");
            Argument value{};
            SlotFor<Argument> slot(value);
            if (!argument.Fill(slot)) {
                return {};
            }
            return [ref = Ref<C>(self), method = _method, value = std::move(value)]() {
                C* live = ref.Get();
                if (live == nullptr) {
                    return false;
                }
                (live->*method)(value);
                return true;
            };
        }
    }

private:
    Method _method;
};

} // namespace engine
