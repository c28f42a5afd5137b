#pragma once

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

#include <stdexcept>
#include <string>

namespace game::testing {

// The first object of that name anywhere among the roots, depth first; throws
// when there is none, so a mistyped name fails the test where it is used.
inline engine::SceneObject* FindNamedBelow(engine::SceneObject& object, const std::string& name) {
    if (object.Name() == name) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (engine::SceneObject* found = FindNamedBelow(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

inline engine::SceneObject& FindNamed(engine::Engine& engine, const std::string& name) {
    engine::SceneObject* found = nullptr;
    engine::ForEachRoot(engine, [&](engine::SceneObject& root) {
        if (found == nullptr) {
            found = FindNamedBelow(root, name);
        }
    });
    if (found == nullptr) {
        throw std::runtime_error("no object named " + name);
    }
    return *found;
}

// The first component of type T on the object of that name.
template <class T> T& GetNamed(engine::Engine& engine, const std::string& name) {
    T* component = FindNamed(engine, name).Get<T>();
    if (component == nullptr) {
        throw std::runtime_error("no such component on " + name);
    }
    return *component;
}

} // namespace game::testing
