/*
 * Registers the item logic components with the engine's registry, each class under a string name.
 * It is one pass of Register calls with no state of its own. The classes refer to each other at
 * run time: ItemTaker, for one, holds references to an ItemsCollection and an ItemFilter, and both
 * are registered alongside it.
 */
#include "items/ItemsModule.h"

#include "items/ActivatableItemTaker.h"
#include "items/ActivatableItemsDestroyer.h"
#include "items/AddWithDelay.h"
#include "items/EggProperty.h"
#include "items/Item.h"
#include "items/ItemFilter.h"
#include "items/ItemGiver.h"
#include "items/ItemTaker.h"
#include "items/ItemsCollection.h"
#include "items/ItemsDestroyer.h"
#include "items/ManualEggCreator.h"
#include "items/ManualMoneyCreator.h"
#include "items/ManualResourceCreator.h"
#include "items/MoneyCollector.h"
#include "items/MoneyProperty.h"
#include "items/ResourceCreator.h"
#include "items/ResourceTypeProperty.h"
#include "items/SoloItemGiver.h"
#include "items/TakeItemArea.h"
#include "items/TriggerObserver.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::items {

void RegisterItemsComponents(engine::ComponentRegistry& registry) {
    // The string is separate from the template argument, so renaming a class does not change the
    // name it is registered under.
    registry.Register<Item>("Item");
    registry.Register<MoneyProperty>("MoneyProperty");
    registry.Register<ResourceTypeProperty>("ResourceTypeProperty");
    registry.Register<EggProperty>("EggProperty");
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

    // ItemsDestroyer works on a collection it refers to, so it needs an ItemsCollection from the
    // first group to do anything.
    registry.Register<ItemsDestroyer>("ItemsDestroyer");
    registry.Register<ActivatableItemsDestroyer>("ActivatableItemsDestroyer");
    registry.Register<MoneyCollector>("MoneyCollector");
    registry.Register<AddWithDelay>("AddWithDelay");
}

} // namespace nestwild::items
