#pragma once

#include "engine/core/ObjectPool.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Component;
class SceneObject;

// Everything a Ref can point at: scene objects and components. Each live object
// holds a slot in the ObjectRegistry; the slot's generation changes when the object
// is freed, which is how a Ref learns that its target is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects come and go by the thousand with a scene: they live in the pool.
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { ObjectPool::Release(memory, size); }

    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }
    // Unique for the whole run, never reused: routine owners and sort keys use it.
    std::uint64_t Id() const { return _id; }

    // What this object is, without a cast: destruction asks it of every object of
    // a scene, and an unload destroys them by the thousand.
    virtual SceneObject* AsSceneObject() { return nullptr; }
    virtual Component* AsComponent() { return nullptr; }

private:
    std::uint32_t _slot;
    std::uint32_t _generation;
    std::uint64_t _id;
};

} // namespace engine
