#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace nestwild::services {
class IGameVariables;
}

namespace nestwild::park {

class EggStorage;

// Sells spare eggs for coins, one per press of its button. While there is nothing
// to sell, the inactive look of the button is shown over it.
class EggSeller : public engine::Component {
public:
    // One egg of the first kind that has any, for the sell price.
    void SellEgg();

    void OnCreate() override;
    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RefreshButton();

    engine::Ref<EggStorage> _eggStorage;
    engine::Ref<engine::SceneObject> _inactiveButton;
    int _sellPrice = 150;
    services::IGameVariables* _gameVariables = nullptr;
};

} // namespace nestwild::park
