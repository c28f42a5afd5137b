/*
 * Keeps named parameters in one flat list and layer weights in another, both grown on demand.
 * Setters go through Write, which finds or creates the entry and gives it the wanted kind. Getters
 * go through Find, which creates nothing and returns null for an absent name or another kind, so
 * each getter supplies its own default. A trigger stores the frame it was set in and is compared
 * with the current frame, so no step has to clear it.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// FNV-1a: short parameter names hash in a few nanoseconds and spread well.
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        // Where char is signed, a byte above 127 would sign-extend without this cast and flip the
        // upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned multiplication wraps modulo 2^64, which the hash relies on.
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

const Animator::Parameter* Animator::Find(std::string_view name, Kind kind) const {
    const std::uint64_t hash = HashName(name);
    for (const Parameter& parameter : _parameters) {
        // The name is compared too, so two names that share a hash stay apart.
        if (parameter.hash == hash && parameter.name == name) {
            // Write looks before it adds, so a name occurs once and a match of the wrong kind can
            // end the search.
            return parameter.kind == kind ? &parameter : nullptr;
        }
    }
    return nullptr;
}

// The reference points into the vector, and a later call that adds a name may move the entries.
// Callers assign through it at once and do not keep it.
Animator::Parameter& Animator::Write(std::string_view name, Kind kind) {
    const std::uint64_t hash = HashName(name);
    for (Parameter& parameter : _parameters) {
        if (parameter.hash == hash && parameter.name == name) {
            if (parameter.kind != kind) {
                // A name reused for another kind starts again from that kind's default.
                parameter.kind = kind;
                parameter.boolValue = false;
                parameter.floatValue = 0.0f;
                parameter.intValue = 0;
                parameter.triggerFrame = -1;
            }
            return parameter;
        }
    }
    // The value fields left out take their defaults from the struct, so a new trigger starts at
    // -1, not set.
    _parameters.push_back({hash, std::string(name), kind});
    return _parameters.back();
}

void Animator::SetBool(std::string_view name, bool value) {
    Write(name, Kind::BOOL).boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name, Kind::BOOL);
    return parameter != nullptr && parameter->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    Write(name, Kind::FLOAT).floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name, Kind::FLOAT);
    return parameter != nullptr ? parameter->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    Write(name, Kind::INTEGER).intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* parameter = Find(name, Kind::INTEGER);
    return parameter != nullptr ? parameter->intValue : 0;
}

void Animator::SetTrigger(std::string_view name) {
    Write(name, Kind::TRIGGER).triggerFrame = Time().FrameCount();
}

void Animator::ResetTrigger(std::string_view name) {
    // Going through Write means that resetting an unknown name creates it, and resetting a name of
    // another kind turns it into a trigger.
    Write(name, Kind::TRIGGER).triggerFrame = -1;
}

bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* parameter = Find(name, Kind::TRIGGER);
    return parameter != nullptr && parameter->triggerFrame == Time().FrameCount();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= MaxLayers) {
        Log::EngineError("Animator on '" + Owner().Name() + "': no layer " + std::to_string(layer));
        return;
    }
    const auto index = static_cast<std::size_t>(layer);
    if (index >= _layerWeights.size()) {
        // Read before the resize, while an empty list still makes layer 0 weigh 1. Setting layer 2
        // to 0.5 first grows the list to {0, 0, 0}, then puts the 1 back and ends as {1, 0, 0.5};
        // without that the base layer would drop to 0.
        const float base = GetLayerWeight(0);
        _layerWeights.resize(index + 1, 0.0f);
        _layerWeights[0] = base;
    }
    _layerWeights[index] = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layerWeights.size()) {
        return layer == 0 ? 1.0f : 0.0f;
    }
    return _layerWeights[static_cast<std::size_t>(layer)];
}

} // namespace engine
