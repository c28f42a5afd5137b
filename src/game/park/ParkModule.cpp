#include "park/ParkModule.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::park {

void RegisterParkComponents(engine::ComponentRegistry& /*registry*/) {}

} // namespace nestwild::park
