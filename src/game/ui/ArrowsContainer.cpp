#include "ui/ArrowsContainer.h"

#include "engine/core/Objects.h"

namespace BorderArrows {

void ArrowsContainer::OnCreate() {
    engine::KeepAlive(Owner());
}

} // namespace BorderArrows
