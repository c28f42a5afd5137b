#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace nestwild::services {
class IGameVariables;
} // namespace nestwild::services

namespace nestwild::ui {

// The coin counter of the screen overlay: the coin count in its short form
// (12.5k), changed at once whenever the count changes.
class MoneyBar : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

private:
    void Show(int count);

    engine::Ref<engine::Label> _text;
    services::IGameVariables* _gameVariables = nullptr;
};

} // namespace nestwild::ui
