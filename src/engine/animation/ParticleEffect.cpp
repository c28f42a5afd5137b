#include "engine/animation/ParticleEffect.h"

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

namespace {
// The clock sums float frame times, so sixty frames of 1/60 s come to a hair over
// or under one second; a one-shot must not gain or lose a frame to that.
constexpr double ClockSlack = 1e-6;
} // namespace

void ParticleEffect::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("loop", _loop);
    visitor.Field("duration", _duration);
    visitor.Field("autoPlay", _autoPlay);
    visitor.Field("color", _color);
    visitor.Field("rate", _rate);
}

std::vector<ParticleEffect*>& ParticleEffect::EnabledList() {
    static std::vector<ParticleEffect*> effects;
    return effects;
}

const std::vector<ParticleEffect*>& ParticleEffect::Enabled() {
    return EnabledList();
}

ParticleEffect::~ParticleEffect() {
    std::erase(EnabledList(), this);
}

void ParticleEffect::OnEnable() {
    EnabledList().push_back(this);
    if (_autoPlay) {
        Start();
    }
}

void ParticleEffect::OnDisable() {
    std::erase(EnabledList(), this);
    _playing = false;
}

void ParticleEffect::Play() {
    if (IsActiveAndEnabled()) {
        Start();
    }
}

void ParticleEffect::Start() {
    _playing = true;
    // Time since start is fixed for the whole frame, so the effect's age reads
    // the same in every step of the frame it was played in.
    _playedAt = Time().SinceStart();
}

void ParticleEffect::Stop() {
    _playing = false;
}

double ParticleEffect::Elapsed() const {
    return Time().SinceStart() - _playedAt;
}

bool ParticleEffect::IsPlaying() const {
    if (!_playing) {
        return false;
    }
    return _loop || Elapsed() + ClockSlack < static_cast<double>(_duration);
}

float ParticleEffect::TimeSincePlay() const {
    return IsPlaying() ? static_cast<float>(Elapsed()) : 0.0f;
}

} // namespace engine
