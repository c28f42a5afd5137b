#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace nestwild::services {
class SaveableVariable;
} // namespace nestwild::services

namespace nestwild::machines {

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
    engine::Ref<services::SaveableVariable> _unlockVariable;
};

} // namespace nestwild::machines
