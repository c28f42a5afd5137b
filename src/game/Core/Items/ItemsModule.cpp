#include "Core/Items/ItemsModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterItemsComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetItemsStatics() {}
