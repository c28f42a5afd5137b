/*
 * Feeds a progress display from a recycler: its status event drives OnStatusChanged, and Progress
 * passes on the recycler's own value.
 */
#include "park/SpawnItemProgressViewer.h"

#include "park/ResourceRecycler.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void SpawnItemProgressViewer::Reflect(engine::FieldVisitor& visitor) {
    ProgressViewer::Reflect(visitor);
    visitor.Field("_resourceRecycler", _resourceRecycler);
}

void SpawnItemProgressViewer::OnCreate() {
    // With no recycler set, nothing is subscribed and Progress answers 0.
    if (!_resourceRecycler) {
        return;
    }
    Listen(_resourceRecycler->CreateStatusChangedEvent, [this](bool isActive) { OnStatusChanged(isActive); });
}

float SpawnItemProgressViewer::Progress() const {
    return _resourceRecycler ? _resourceRecycler->Progress() : 0.0f;
}

} // namespace nestwild::park
