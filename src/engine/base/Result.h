#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// The error side of a Result, spelt out where a function gives up:
// `return Failure(LoadError{file, pointer, "expected a number"});`.
template <class E> class Failure {
public:
    explicit Failure(E error) : _error(std::move(error)) {}

    E&& Take() && { return std::move(_error); }

private:
    E _error;
};

// What every fallible operation returns: a value, or an error that says what
// failed and where (a LoadError for authored data, with its file and JSON
// pointer). Reading the side that is not there is a programmer's mistake and
// throws std::bad_variant_access; bad data never throws.
template <class T, class E> class [[nodiscard]] Result {
public:
    static_assert(!std::is_same_v<T, E>, "a value and an error of one type cannot be told apart");

    template <class V>
        requires(!std::is_same_v<std::remove_cvref_t<V>, Result> && std::is_constructible_v<T, V &&>)
    Result(V&& value) : _state(std::in_place_index<0>, std::forward<V>(value)) {} // NOLINT(google-explicit-constructor)
    template <class F>
    Result(Failure<F> failure) // NOLINT(google-explicit-constructor)
        : _state(std::in_place_index<1>, std::move(failure).Take()) {}

    bool HasValue() const { return _state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() & { return std::get<0>(_state); }
    const T& Value() const& { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    const E& Error() const& { return std::get<1>(_state); }
    E&& Error() && { return std::get<1>(std::move(_state)); }

private:
    std::variant<T, E> _state;
};

// An operation that only succeeds or fails: `return {};` for success.
template <class E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <class F>
    Result(Failure<F> failure) // NOLINT(google-explicit-constructor)
        : _state(std::in_place_index<1>, std::move(failure).Take()) {}

    bool HasValue() const { return _state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const E& Error() const& { return std::get<1>(_state); }
    E&& Error() && { return std::get<1>(std::move(_state)); }

private:
    std::variant<std::monostate, E> _state;
};

} // namespace engine
