/*
 * Keeps a text label in step with a collection's item count and size. Both change events lead to
 * the same full rewrite, so no earlier text or event value is needed.
 */
#include "items/PlayerCollectionViewer.h"

#include "items/ItemsCollection.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Label.h"

#include <string>

namespace nestwild::items {

void PlayerCollectionViewer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_infoText", _infoText);
}

void PlayerCollectionViewer::OnStart() {
    if (!_itemsCollection) {
        return;
    }
    // Shows the starting state, since the events report only later changes.
    WriteLabel();
    Listen(_itemsCollection->ChangeSizeEvent, [this](int) { WriteLabel(); });
    Listen(_itemsCollection->ChangeItemsCountEvent, [this] { WriteLabel(); });
}

void PlayerCollectionViewer::WriteLabel() {
    if (_itemsCollection && _infoText) {
        // Three items in a collection of ten read "3/10".
        _infoText->SetText(std::to_string(_itemsCollection->Count()) + "/" + std::to_string(_itemsCollection->Size()));
    }
}

} // namespace nestwild::items
