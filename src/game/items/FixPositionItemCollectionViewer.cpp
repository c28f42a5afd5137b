#include "items/FixPositionItemCollectionViewer.h"

void FixPositionItemCollectionViewer::OnCreate() {
    Initialise();
}
