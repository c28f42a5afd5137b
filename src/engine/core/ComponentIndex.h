#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// Every attached component by its concrete type, so that finding the components of
// a type costs what is found, not a walk over the scene with a cast per component.
// A component leaves in O(1) (it keeps its slot); whether a concrete type is a T is
// asked once per pair of types.
class ComponentIndex {
public:
    ComponentIndex() = default;
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    void Add(Component& component);
    void Remove(Component& component);

    // Components that are a T (classes and interfaces alike) on objects active in
    // the hierarchy, in creation order.
    template <class T> std::vector<T*> FindAll() const {
        std::vector<Component*> hits;
        Collect<T>(hits);
        std::vector<T*> found;
        found.reserve(hits.size());
        for (Component* component : hits) {
            found.push_back(As<T>(*component));
        }
        return found;
    }

    // The first created of them, or null.
    template <class T> T* FindFirst() const {
        std::vector<Component*> hits;
        Collect<T>(hits);
        return hits.empty() ? nullptr : As<T>(*hits.front());
    }

private:
    // Process-wide, so that what is known of a type holds for every engine.
    static std::uint32_t TypeNumber(const std::type_info& type);

    template <class T> static bool IsA(std::uint32_t type, Component& sample) {
        static std::vector<std::int8_t> known; // by type number: -1 not asked yet
        if (type >= known.size()) {
            known.resize(type + 1, -1);
        }
        if (known[type] < 0) {
            known[type] = dynamic_cast<T*>(&sample) != nullptr ? 1 : 0;
        }
        return known[type] == 1;
    }

    template <class T> static T* As(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T> void Collect(std::vector<Component*>& hits) const {
        for (std::uint32_t type = 0; type < _byType.size(); ++type) {
            const std::vector<Component*>& members = _byType[type];
            if (members.empty() || !IsA<T>(type, *members.front())) {
                continue;
            }
            for (Component* component : members) {
                if (component->Owner().ActiveInTree()) {
                    hits.push_back(component);
                }
            }
        }
        std::sort(hits.begin(), hits.end(),
                  [](const Component* a, const Component* b) { return a->Sequence() < b->Sequence(); });
    }

    std::vector<std::vector<Component*>> _byType;
};

} // namespace engine
