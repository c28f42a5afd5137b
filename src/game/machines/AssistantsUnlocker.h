#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SaveableVariable;

namespace engine {
class SceneObject;
}

// Wakes a hired assistant: its object is authored switched off and comes on once
// the unlock variable holds 1, at creation for a hire bought in an earlier run.
// Nothing ever locks it again.
class AssistantsUnlocker : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void CheckUnlock(int value);

    engine::Ref<engine::SceneObject> _assistant;
    engine::Ref<SaveableVariable> _unlockVariable;
};
