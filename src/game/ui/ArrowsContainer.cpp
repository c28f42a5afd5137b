/*
 * Asks the engine to keep the owning object alive on creation.
 */
#include "ui/ArrowsContainer.h"

#include "engine/core/Objects.h"

namespace nestwild::ui {

void ArrowsContainer::OnCreate() {
    engine::KeepAlive(Owner());
}

} // namespace nestwild::ui
