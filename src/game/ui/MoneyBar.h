#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IGameVariables;

namespace engine {
class Label;
}

// The coin counter of the screen overlay: the coin count in its short form
// (12.5k), changed at once whenever the count changes.
class MoneyBar : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;

private:
    void Show(int count);

    engine::Ref<engine::Label> _text;
    IGameVariables* _gameVariables = nullptr;
};
