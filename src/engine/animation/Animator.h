#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named parameters that game code sets and the visible side (AnimatorPose, the
// renderer) reads: bools, floats, integers and triggers, plus layer weights.
// There are no clips. A name needs no declaring: the first set creates it, and
// a name never set (or last set as another kind) reads as the kind's default.
//
// A trigger is a one-frame flag. It reads true from SetTrigger until the frame
// counter moves on at the very end of the frame (after destructions and scene
// activation), so everything that runs in that frame sees it, whatever the order,
// and nothing in the next frame does. Set between frames, it belongs to the next one.
//
// Names are found by a 64-bit hash; the name itself is stored once, when the
// parameter is created, so per-frame sets and reads allocate nothing.
class Animator : public Component {
public:
    // Layers beyond this are a typo in code, not a design.
    static constexpr int MaxLayers = 32;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // Weights are clamped to [0, 1]. The base layer 0 weighs 1 until set; other
    // layers weigh 0. An index outside [0, MaxLayers) logs an error and is ignored.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

private:
    enum class Kind : std::uint8_t { BOOL, FLOAT, INTEGER, TRIGGER };

    struct Parameter {
        std::uint64_t hash;
        std::string name;
        Kind kind;
        bool boolValue = false;
        float floatValue = 0.0f;
        int intValue = 0;
        // The frame the trigger was set in; it reads true only during that frame.
        std::int64_t triggerFrame = -1;
    };

    const Parameter* Find(std::string_view name, Kind kind) const;
    Parameter& Write(std::string_view name, Kind kind);

    std::vector<Parameter> _parameters;
    std::vector<float> _layerWeights;
};

} // namespace engine
