/*
 * Attaches the viewer to its collection as soon as it is created.
 */
#include "Core/Items/Viewers/FixPositionItemCollectionViewer.h"

void FixPositionItemCollectionViewer::OnCreate() {
    Initialise();
}
