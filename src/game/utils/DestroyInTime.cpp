#include "utils/DestroyInTime.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::utils {

void DestroyInTime::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("lifeTime", lifeTime);
}

void DestroyInTime::OnCreate() {
    _lifeTimer = 0.0f;
}

void DestroyInTime::OnUpdate() {
    // The time lived before this frame decides, so the object is seen for the
    // whole of its life and goes in the first frame after it.
    if (_lifeTimer > lifeTime) {
        engine::Destroy(Owner());
    }
    _lifeTimer += Time().DeltaTime();
}

} // namespace nestwild::utils
