#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>

namespace engine {

class SceneObject;

// How the pointer router asks the world what lies under the pointer: the object
// of the first collider along a ray, or null. The physics module fills the slot
// with its raycast when the app is put together; UI does not depend on physics.
struct PointerRayTarget {
    using Raycast = std::function<SceneObject*(const Vector3& origin, const Vector3& direction, float maxDistance,
                                               std::uint32_t layerMask)>;

    Raycast raycast;
};

} // namespace engine
