#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace nestwild::utils {

// A door whose animator opens and closes it on the bool "IsOpen".
class Door : public engine::Component {
public:
    static constexpr std::string_view IsOpenAnimatorKey = "IsOpen";

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen);

private:
    bool _defaultOpenState = false;
    engine::Ref<engine::Animator> _animator;
    bool _isOpen = false;
};

} // namespace nestwild::utils
