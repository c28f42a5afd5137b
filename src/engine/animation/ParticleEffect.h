#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

// A burst or a steady stream of particles, played by game code (coins flying off
// a sale, dust under a builder). The renderer draws a playing effect from its
// colour, its rate and the time since it was played. A one-shot plays for
// `duration` seconds of scaled time; a looping effect plays until Stop().
//
// An effect plays only on an active, enabled object: Play() elsewhere does
// nothing, and OnDisable stops it. `autoPlay` plays it each time it becomes
// enabled and active (OnEnable), so an effect on a pooled or re-shown object
// starts again whenever it is shown.
class ParticleEffect : public Component {
public:
    ~ParticleEffect() override;
    void Reflect(FieldVisitor& visitor) override;

    // Effects enabled on active objects, for the renderer (no scene walk per frame).
    static const std::vector<ParticleEffect*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

    // Starts from the beginning, also when already playing.
    void Play();
    void Stop();
    // False once a one-shot's duration has passed.
    bool IsPlaying() const;
    // Scaled seconds since Play() while playing, else 0.
    float TimeSincePlay() const;

    bool Loop() const { return _loop; }
    float Duration() const { return _duration; }
    bool AutoPlay() const { return _autoPlay; }
    const engine::Color& GetColor() const { return _color; }
    // Particles emitted per second.
    float Rate() const { return _rate; }

private:
    static std::vector<ParticleEffect*>& EnabledList();
    void Start();
    double Elapsed() const;

    bool _loop = false;
    float _duration = 1.0f;
    bool _autoPlay = false;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    float _rate = 10.0f;

    bool _playing = false;
    double _playedAt = 0.0;
};

} // namespace engine
