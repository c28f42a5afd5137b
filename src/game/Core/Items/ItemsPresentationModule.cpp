/*
 * Enters the types that move and show items in the component registry, under strings that match
 * their class names. It complements RegisterItemsComponents, which enters the collection that the
 * movers report to.
 */
#include "Core/Items/ItemsPresentationModule.h"

#include "Core/Items/Movers/BallisticLerpAndScaleItemMover.h"
#include "Core/Items/Movers/BallisticLerpItemMover.h"
#include "Core/Items/Movers/DirectionLerpItemMover.h"
#include "Core/Items/Movers/ItemMover.h"
#include "Core/Items/Movers/ScaleCreateItemMover.h"
#include "Core/Items/Movers/TransformMover.h"
#include "Core/Items/UI/ItemsCollectionMonitor.h"
#include "Core/Items/UI/PlayerCollectionViewer.h"
#include "Core/Items/UI/TakeItemProgressViewer.h"
#include "Core/Items/Viewers/DynamicStackItemCollectionViewer.h"
#include "Core/Items/Viewers/FixPositionItemCollectionViewer.h"
#include "Core/Items/Viewers/ItemModelRotator.h"
#include "Core/Items/Viewers/ItemSlot.h"
#include "Core/Items/Viewers/OnePointItemCollectionViewer.h"
#include "Core/Items/Viewers/StackItemCollectionViewer.h"
#include "Core/Items/Viewers/UpAnchor.h"

#include "engine/data/ComponentRegistry.h"

void RegisterItemsPresentationComponents(engine::ComponentRegistry& registry) {
    // The base mover is usable by itself, since its Move snaps the item into the slot at once.
    // LerpItemMover has no entry because its PlaceInFlight is pure virtual and no object of it can
    // exist; its duration and curve are reflected through the movers derived from it.
    registry.Register<ItemMover>("ItemMover");
    registry.Register<DirectionLerpItemMover>("DirectionLerpItemMover");
    registry.Register<BallisticLerpItemMover>("BallisticLerpItemMover");
    registry.Register<BallisticLerpAndScaleItemMover>("BallisticLerpAndScaleItemMover");
    registry.Register<ScaleCreateItemMover>("ScaleCreateItemMover");
    // Not an ItemMover despite its place in this group: it derives from Component directly, works
    // on bare transforms and reports no arrival.
    registry.Register<TransformMover>("TransformMover");

    // The item movers make the item a child of this component's transform, so an arrived item
    // follows its slot.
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

// Nothing in item presentation keeps process-wide state.
void ResetItemsPresentationStatics() {}
