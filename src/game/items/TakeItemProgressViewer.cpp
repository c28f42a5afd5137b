#include "items/TakeItemProgressViewer.h"

#include "items/TakeItemArea.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

void TakeItemProgressViewer::Reflect(engine::FieldVisitor& visitor) {
    ProgressViewer::Reflect(visitor);
    visitor.Field("_takeItemArea", _takeItemArea);
}

void TakeItemProgressViewer::OnCreate() {
    if (!_takeItemArea) {
        return;
    }
    // The area's notification carries nothing: the new state is read from it.
    Listen(_takeItemArea->CollectingStatusChangedEvent, [this] { OnStatusChanged(_takeItemArea->IsCollecting()); });
}

float TakeItemProgressViewer::Progress() const {
    return _takeItemArea ? _takeItemArea->TakeProgress() : 0.0f;
}

} // namespace nestwild::items
