#pragma once

#include "machines/MachineActionType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Joystick;
class SceneObject;
} // namespace engine

namespace nestwild::machines {

class Machine;

// A short camera view of a machine that has just opened or been built in play.
// The hero stands still meanwhile: the joystick is switched off for the whole
// preview, and given back however the preview ends: run out, or cut short by the
// preview's own object going away with its machine. It stays deaf for the first seconds after start, so the machines'
// start replays show nothing.
class MachinePreview : public engine::Component {
public:
    static constexpr float InitDelay = 3.0f;

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    // Joystick off, the preview camera on after `delay` seconds for `duration`
    // seconds, then back to the game view and the joystick.
    void Preview(float delay, float duration);

private:
    engine::Routine WaitInitDelay();
    engine::Routine PreviewRoutine(float delay, float duration);
    void EndPreview();
    void SetJoystickActive(bool active);
    void SetCameraActive(bool active);

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _camera;
    MachineActionType _previewAction = MachineActionType::NONE;
    float _previewDelay = 1.0f;
    float _previewDuration = 1.5f;

    engine::Ref<engine::Joystick> _joystick;
    bool _waitAction = false;
    bool _isPreviewing = false;
};

} // namespace nestwild::machines
