#pragma once

#include <cstddef>

namespace engine {

// The memory of scene objects, components and what the engine keeps beside each
// of them. A park makes and frees the same few sizes by the thousand; from a pool
// of size classes a free is a push, so an unload of forty thousand objects takes
// no walk through the general heap, and objects made together sit together.
// Memory is kept for the next scene rather than handed back. Like the object
// registry, it serves one thread.
//
// Under AddressSanitizer every request goes to the general heap, so a read of a
// freed object is still caught there.
class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* memory, std::size_t size);
};

} // namespace engine
