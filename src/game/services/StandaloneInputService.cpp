#include "services/StandaloneInputService.h"

#include "engine/input/Input.h"

namespace nestwild::services {

namespace {

// Two 2D vectors count as equal when the squared length of their difference is
// below this (1e-10 as a float).
constexpr float VectorEqualityTolerance = 9.9999994e-11f;

float KeyPair(engine::Key positive, engine::Key positiveAlternative, engine::Key negative,
              engine::Key negativeAlternative) {
    const bool plus = engine::Input::GetKey(positive) || engine::Input::GetKey(positiveAlternative);
    const bool minus = engine::Input::GetKey(negative) || engine::Input::GetKey(negativeAlternative);
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

} // namespace

engine::Vector2 StandaloneInputService::Axis() const {
    const engine::Vector2 virtualAxis = StickAxis();
    const float squaredLength = virtualAxis.x * virtualAxis.x + virtualAxis.y * virtualAxis.y;
    if (squaredLength >= VectorEqualityTolerance) {
        return virtualAxis;
    }
    return KeyboardAxis();
}

engine::Vector2 StandaloneInputService::KeyboardAxis() {
    using engine::Key;
    return {KeyPair(Key::RIGHT, Key::D, Key::LEFT, Key::A), KeyPair(Key::UP, Key::W, Key::DOWN, Key::S)};
}

} // namespace nestwild::services
