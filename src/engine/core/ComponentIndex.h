#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdint>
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
        std::vector<T*> found;
        FindAll(found);
        return found;
    }

    // The same into `found`, whose memory is kept from call to call: a search
    // repeated every few frames allocates nothing once it has seen its largest count.
    template <class T> void FindAll(std::vector<T*>& found) const {
        _hits.clear();
        Collect<T>(_hits);
        std::sort(_hits.begin(), _hits.end(),
                  [](const Component* a, const Component* b) { return a->Sequence() < b->Sequence(); });
        found.clear();
        for (Component* component : _hits) {
            found.push_back(ComponentTypes::As<T>(*component));
        }
    }

    // The first created of them, or null.
    template <class T> T* FindFirst() const {
        Component* first = nullptr;
        ForEachType<T>([&first](const std::vector<Component*>& members) {
            for (Component* component : members) {
                if ((first == nullptr || component->Sequence() < first->Sequence()) &&
                    component->Owner().ActiveInTree()) {
                    first = component;
                }
            }
        });
        return first != nullptr ? ComponentTypes::As<T>(*first) : nullptr;
    }

private:
    // Calls `visit` with the members of every concrete type that is a T. Only the
    // types known to be one are visited, not every type there is: a search costs
    // what it finds once the park's types have been judged.
    template <class T, class Visit> void ForEachType(Visit visit) const {
        ComponentTypes::Matches& matches = ComponentTypes::MatchesOf<T>();
        if (matches.listed < ComponentTypes::Count() || !matches.unjudged.empty()) {
            JudgeTypes<T>(matches);
        }
        for (const std::uint32_t type : matches.types) {
            if (type < _byType.size() && !_byType[type].empty()) {
                visit(_byType[type]);
            }
        }
    }

    // Types numbered since the last search join the waiting ones; each of them
    // with a component here (or judged meanwhile by a cast) is judged now.
    template <class T> void JudgeTypes(ComponentTypes::Matches& matches) const {
        for (; matches.listed < ComponentTypes::Count(); ++matches.listed) {
            matches.unjudged.push_back(matches.listed);
        }
        std::erase_if(matches.unjudged, [&](std::uint32_t type) {
            std::int8_t known = ComponentTypes::Known<T>(type);
            if (known < 0) {
                if (type >= _byType.size() || _byType[type].empty()) {
                    return false;
                }
                known = ComponentTypes::IsA<T>(type, *_byType[type].front()) ? 1 : 0;
            }
            if (known == 1) {
                matches.types.push_back(type);
            }
            return true;
        });
    }

    template <class T> void Collect(std::vector<Component*>& hits) const {
        ForEachType<T>([&hits](const std::vector<Component*>& members) {
            for (Component* component : members) {
                if (component->Owner().ActiveInTree()) {
                    hits.push_back(component);
                }
            }
        });
    }

    std::vector<std::vector<Component*>> _byType;
    // Scratch of FindAll, kept for its memory.
    mutable std::vector<Component*> _hits;
};

} // namespace engine
