/*
 * Registers the components that show items, apart from the item logic registered by
 * RegisterItemsComponents. The two sets still meet at run time: ItemsCollectionMonitor, for
 * example, listens to the events of an ItemsCollection, a type that the other function registers.
 */
#include "items/ItemsPresentationModule.h"

#include "items/BallisticLerpAndScaleItemMover.h"
#include "items/BallisticLerpItemMover.h"
#include "items/DirectionLerpItemMover.h"
#include "items/DynamicStackItemCollectionViewer.h"
#include "items/FixPositionItemCollectionViewer.h"
#include "items/ItemModelRotator.h"
#include "items/ItemMover.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollectionMonitor.h"
#include "items/OnePointItemCollectionViewer.h"
#include "items/PlayerCollectionViewer.h"
#include "items/ScaleCreateItemMover.h"
#include "items/StackItemCollectionViewer.h"
#include "items/TakeItemProgressViewer.h"
#include "items/TransformMover.h"
#include "items/UpAnchor.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::items {

void RegisterItemsPresentationComponents(engine::ComponentRegistry& registry) {
    // LerpItemMover, a base for movers, is absent from this group: its PlaceInFlight is pure
    // virtual, so no object of exactly that class can exist.
    registry.Register<ItemMover>("ItemMover");
    registry.Register<DirectionLerpItemMover>("DirectionLerpItemMover");
    registry.Register<BallisticLerpItemMover>("BallisticLerpItemMover");
    registry.Register<BallisticLerpAndScaleItemMover>("BallisticLerpAndScaleItemMover");
    registry.Register<ScaleCreateItemMover>("ScaleCreateItemMover");
    registry.Register<TransformMover>("TransformMover");

    // ItemSlot holds the place of one item, and an item mover's Move takes such a slot as the
    // target of the flight.
    registry.Register<ItemSlot>("ItemSlot");
    registry.Register<StackItemCollectionViewer>("StackItemCollectionViewer");
    registry.Register<DynamicStackItemCollectionViewer>("DynamicStackItemCollectionViewer");
    registry.Register<FixPositionItemCollectionViewer>("FixPositionItemCollectionViewer");
    registry.Register<OnePointItemCollectionViewer>("OnePointItemCollectionViewer");
    registry.Register<UpAnchor>("UpAnchor");
    registry.Register<ItemModelRotator>("ItemModelRotator");

    registry.Register<TakeItemProgressViewer>("TakeItemProgressViewer");
    registry.Register<ItemsCollectionMonitor>("ItemsCollectionMonitor");
    registry.Register<PlayerCollectionViewer>("PlayerCollectionViewer");
}

} // namespace nestwild::items
