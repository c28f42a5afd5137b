#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace nestwild::items {
class ItemsCollection;
} // namespace nestwild::items

namespace nestwild::characters {

class JumpingAgentMover;

// A carrier's walk speed and empty-hands flag on its animator: "Speed" follows
// the mover's velocity (scaled so that a brisk 8 units a second plays the walk
// at full rate) and "StackIsEmpty" the carried stack.
class ItemMoverAnimationController : public engine::Component {
public:
    static constexpr std::string_view SpeedParameter = "Speed";
    static constexpr std::string_view StackIsEmptyParameter = "StackIsEmpty";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetSpeed(float speed);

private:
    static constexpr float SpeedScale = 0.125f;

    void RefreshStackIsEmpty();

    engine::Ref<items::ItemsCollection> _itemsCollection;
    // Optional: a carrier without one keeps the speed it was given.
    engine::Ref<JumpingAgentMover> _mover;
    engine::Ref<engine::Animator> _animator;
};

} // namespace nestwild::characters
