#include "Core/Items/ItemsPresentationModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterItemsPresentationComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetItemsPresentationStatics() {}
