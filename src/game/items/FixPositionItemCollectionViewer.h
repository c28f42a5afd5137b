#pragma once

#include "items/SlottedItemCollectionViewer.h"

namespace nestwild::items {

// Fixed authored places (egg nests, a shelf): items fill the first free slot and
// slots never move.
class FixPositionItemCollectionViewer : public SlottedItemCollectionViewer {
public:
    // On creation rather than on start: a collection filled by another
    // component's start already finds its places taken.
    void OnCreate() override;
};

} // namespace nestwild::items
