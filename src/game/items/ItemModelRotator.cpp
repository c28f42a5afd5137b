/*
 * Applies a random turn on top of the current local rotation at each enable, so successive turns
 * add up.
 */
#include "items/ItemModelRotator.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace nestwild::items {

void ItemModelRotator::OnEnable() {
    const float degrees = engine::Random::Between(0.0f, 360.0f);
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * engine::AngleAxis(degrees, engine::Axis::Up));
}

} // namespace nestwild::items
