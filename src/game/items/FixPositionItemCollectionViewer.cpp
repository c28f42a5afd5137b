/*
 * Runs the inherited slot setup at creation; nothing updates per frame.
 */
#include "items/FixPositionItemCollectionViewer.h"

namespace nestwild::items {

void FixPositionItemCollectionViewer::OnCreate() {
    Initialise();
}

} // namespace nestwild::items
