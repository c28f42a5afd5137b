#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Every component type that authored data may name, by its registered name.
// Registration is explicit (a function per module that lists its types), never
// done by static initialisers: a static library drops an object file that
// nothing refers to, and its registrations with it.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::unique_ptr<Component> (*create)();
        // Whether a component is a this type (or derives from it).
        bool (*isA)(const Component&);
    };

    // `name` is the short class name, or the full dotted name
    // ("Internal.GameLogic.Characters.Scripts.AgentMover") where two classes
    // share a short name. A name or a type registered twice is a programming error.
    template <class T> void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>, "the loader constructs components without arguments");
        Add(Entry{std::move(name), std::type_index(typeid(T)), &Make<T>, &Is<T>});
    }

    // Null for a name that is not registered.
    std::unique_ptr<Component> Create(std::string_view name) const;
    const Entry* Find(std::string_view name) const;
    const Entry* Find(const std::type_info& type) const;
    std::size_t Count() const { return _entries.size(); }
    // In registration order.
    const std::deque<Entry>& Entries() const { return _entries; }

    // The registered name of T, which log lines print; the C++ name for a type
    // that is not registered.
    template <class T> std::string FullName() const { return NameOf(typeid(T)); }
    std::string NameOf(const Component& component) const { return NameOf(typeid(component)); }
    std::string NameOf(const std::type_info& type) const;

private:
    template <class T> static std::unique_ptr<Component> Make() { return std::make_unique<T>(); }
    template <class T> static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    void Add(Entry entry);

    // A deque keeps entries in place as more are added: plans point at them.
    std::deque<Entry> _entries;
    std::map<std::string, const Entry*, std::less<>> _byName;
    std::map<std::type_index, const Entry*> _byType;
};

} // namespace engine
