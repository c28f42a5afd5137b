#pragma once

namespace engine {

class Scene;

// The heavier invariant tier (NESTWILD_VALIDATE builds, on in CI): parents and
// children agree, every object names the scene that holds it, and the cached
// active-in-tree flag matches the flags above it. Asserts on the first breach.
void CheckHierarchy(const Scene& scene);

} // namespace engine
