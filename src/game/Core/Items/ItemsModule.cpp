/*
 * Enters the item component types in the engine's component registry, each under a string spelled
 * like its class. One call handles them all, and the only state it changes is in the registry
 * passed in by the caller.
 */
#include "Core/Items/ItemsModule.h"

#include "Core/Items/Create/ManualEggCreator.h"
#include "Core/Items/Create/ManualMoneyCreator.h"
#include "Core/Items/Create/ManualResourceCreator.h"
#include "Core/Items/Create/ResourceCreator.h"
#include "Core/Items/Filters/ItemFilter.h"
#include "Core/Items/Givers/ItemGiver.h"
#include "Core/Items/Givers/SoloItemGiver.h"
#include "Core/Items/Item.h"
#include "Core/Items/ItemsBehaviours/ActivatableItemsDestroyer.h"
#include "Core/Items/ItemsBehaviours/AddWithDelay.h"
#include "Core/Items/ItemsBehaviours/ItemsDestroyer.h"
#include "Core/Items/ItemsBehaviours/MoneyCollector.h"
#include "Core/Items/ItemsCollection.h"
#include "Core/Items/Properties/EggProperty.h"
#include "Core/Items/Properties/MoneyProperty.h"
#include "Core/Items/Properties/ResourceTypeProperty.h"
#include "Core/Items/Takers/ActivatableItemTaker.h"
#include "Core/Items/Takers/ItemTaker.h"
#include "Core/Items/Takers/TakeItemArea.h"
#include "Core/Items/Takers/TriggerObserver.h"

#include "engine/data/ComponentRegistry.h"

// The type and its string are independent: the compiler checks the name in angle brackets but not
// the text, so a misspelt string still builds. Renaming a class leaves its string as it was.
void RegisterItemsComponents(engine::ComponentRegistry& registry) {
    registry.Register<Item>("Item");
    // MoneyCollector asks an arriving item for this property and reads its Cost; an item without
    // it is left in the collection.
    registry.Register<MoneyProperty>("MoneyProperty");
    registry.Register<ResourceTypeProperty>("ResourceTypeProperty");
    registry.Register<EggProperty>("EggProperty");
    // The movers set up by RegisterItemsPresentationComponents report their arrivals to this type,
    // so the two functions belong together.
    registry.Register<ItemsCollection>("ItemsCollection");
    registry.Register<ItemFilter>("ItemFilter");

    registry.Register<ItemGiver>("ItemGiver");
    registry.Register<SoloItemGiver>("SoloItemGiver");
    registry.Register<ItemTaker>("ItemTaker");
    registry.Register<ActivatableItemTaker>("ActivatableItemTaker");
    registry.Register<TriggerObserver>("TriggerObserver");
    registry.Register<TakeItemArea>("TakeItemArea");

    registry.Register<ResourceCreator>("ResourceCreator");
    registry.Register<ManualResourceCreator>("ManualResourceCreator");
    registry.Register<ManualMoneyCreator>("ManualMoneyCreator");
    registry.Register<ManualEggCreator>("ManualEggCreator");

    // ItemsDestroyer acts on any item that arrives, while MoneyCollector acts on money alone and
    // credits it first.
    registry.Register<ItemsDestroyer>("ItemsDestroyer");
    registry.Register<ActivatableItemsDestroyer>("ActivatableItemsDestroyer");
    registry.Register<MoneyCollector>("MoneyCollector");
    registry.Register<AddWithDelay>("AddWithDelay");
}

// No process-wide slots here: the items factory lives in the service registry,
// which the infrastructure part empties.
void ResetItemsStatics() {}
