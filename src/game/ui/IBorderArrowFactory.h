#pragma once

#include "services/IService.h"

#include "engine/core/Ref.h"

namespace nestwild::ui {

class BorderArrow;

// Makes border arrows under the one shared container.
class IBorderArrowFactory : public services::IService {
public:
    // A new arrow with no target; empty (with an error line) when the templates
    // cannot be built. The caller sets its target at once and destroys the arrow's
    // scene object when done with it, at the latest when the target goes.
    virtual engine::Ref<BorderArrow> CreateArrow() = 0;
};

} // namespace nestwild::ui
