#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace nestwild::utils {

class FXPool;

// Plays a level-up effect at a fixed place. Nothing in code calls it: buttons
// and animation events of the scene do.
class LvlUpFXController : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void SetPool(engine::Ref<FXPool> fXPool);
    void LvlUp();

private:
    engine::Ref<FXPool> _lvlUpsPool;
    engine::Ref<engine::Transform> _fxPlace;
};

} // namespace nestwild::utils
