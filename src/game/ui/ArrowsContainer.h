#pragma once

#include "engine/core/Component.h"

namespace nestwild::ui {

// The screen-space canvas that every border arrow lives under. It outlives scene
// loads, so arrows made in one scene and the factory's handle on it stay valid.
class ArrowsContainer : public engine::Component {
public:
    void OnCreate() override;
};

} // namespace nestwild::ui
